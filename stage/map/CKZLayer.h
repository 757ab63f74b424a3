// The picture layer behind a stage part's background map: up to 100 pictures placed at world
// positions, listed in a ".lxy" file, drawn clipped to the 640 x 480 view.
#pragma once

#include "platform/Win32.h"

#include <cstdint>
#include <string>
#include <vector>

class CKZDirectDraw;
class CKZSurface;

constexpr std::uint32_t LAYER_MAX_COUNT = 100;
constexpr int LAYER_PATH_CHARS = 260;

// A ".lxy" file as read: picture paths, and placements naming a picture (1-based) and the
// world position of its top-left corner.
struct LayerFile {
    struct Placement {
        std::uint32_t nPicture;
        std::int32_t nX, nY;
    };
    std::vector<std::string> pictures;
    std::vector<Placement> placements;
};

enum class LayerFileError {
    None,
    Short,        // the file ends before what it declares
    Unused,       // more pictures than placements
    TooMany,      // a count above 100
};

class CKZLayer {
public:
    CKZLayer(CKZDirectDraw* device, CKZSurface* target);
    ~CKZLayer();
    CKZLayer(const CKZLayer&) = delete;
    CKZLayer& operator=(const CKZLayer&) = delete;

    // Reads "<name without its last 4 characters>.lxy" and loads its pictures; the loaded flag.
    // Every error ends the program.
    int ImportLayer(const char* name);
    // Draws every placement that overlaps the view at (viewX, viewY), in file order.
    void Draw(int viewX, int viewY);
    void Release();

    // The layer file's counts and records; the paths are cut at their 260-byte fields.
    static LayerFileError ParseLayerFile(const std::vector<unsigned char>& bytes, LayerFile& out);

    CKZDirectDraw* m_pDevice = nullptr;
    CKZSurface* m_pTarget = nullptr;
    std::vector<CKZSurface*> m_apPictures;  // owned
    DWORD m_dwPictureCount = 0;
    DWORD m_dwPlacementCount = 0;
    std::vector<DWORD> m_adwIndex;          // picture of each placement, 0-based
    std::vector<RECT> m_arcPlacement;       // world pixels
    BYTE m_bLoaded = 0;
};
