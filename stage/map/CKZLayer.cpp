/*
 * Loads a list of pictures with world positions and draws those that fall inside the 640 x 480
 * view. ImportLayer empties the object, has ParseLayerFile turn the file's bytes into plain
 * records, then loads a surface per picture and stores a world rectangle and a picture index per
 * placement. Draw walks those two parallel arrays and copies the visible part of each picture to
 * the target. Errors in the file or its pictures end in platform::fatal, so Draw can index the
 * arrays without checking them again.
 */
#include "stage/map/CKZLayer.h"

#include "engine/app/KZLog.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/image/ByteReader.h"
#include "platform/Platform.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Adding a picture's size to a position can leave the 32-bit range, so callers add in 64 bits and
// the sum is held here: 2147483600 + 640 gives 2147483647 instead of wrapping to a negative edge.
LONG Held(long long v) { return static_cast<LONG>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

// Both pointers are borrowed: Release deletes the pictures but neither the device nor the target,
// which must outlive the layer's use of them.
CKZLayer::CKZLayer(CKZDirectDraw* device, CKZSurface* target) : m_pDevice(device), m_pTarget(target) {
    KZLog("[CKZLayer] Constructor.\n");
}

CKZLayer::~CKZLayer() {
    Release();
    KZLog("[CKZLayer] Destructor.\n");
}

// Runs from the destructor and at the start of ImportLayer, so a second import cannot mix its
// placements with old pictures. The indices refer to positions in m_apPictures, so the lists have
// to be emptied together.
void CKZLayer::Release() {
    m_arcPlacement.clear();
    m_adwIndex.clear();
    for (CKZSurface* p : m_apPictures) delete p;
    m_apPictures.clear();
    m_dwPictureCount = 0;
    m_dwPlacementCount = 0;
    m_bLoaded = 0;
}

// On an error, out may hold the records read so far, so it is meaningful only with None.
LayerFileError CKZLayer::ParseLayerFile(const std::vector<unsigned char>& bytes, LayerFile& out) {
    out = LayerFile{};
    ByteReader in(bytes.data(), bytes.size());
    const std::uint32_t pictures = in.U32LE();
    const std::uint32_t placements = in.U32LE();
    if (!in.Ok()) return LayerFileError::Short;
    // This test comes before the size limit: 150 pictures with 120 placements report Unused, while
    // 120 pictures with 150 placements report TooMany. Both tests precede the loops, which
    // therefore run at most LAYER_MAX_COUNT times each.
    if (pictures > placements) return LayerFileError::Unused;
    if (pictures > LAYER_MAX_COUNT || placements > LAYER_MAX_COUNT) return LayerFileError::TooMany;
    for (std::uint32_t i = 0; i < pictures; ++i) {
        const std::uint8_t* field = in.Take(LAYER_PATH_CHARS);
        if (!field) return LayerFileError::Short;
        // The field holds a C string; one that fills it is cut at its last byte.
        const void* zero = std::memchr(field, 0, LAYER_PATH_CHARS - 1);
        // The search covers the first 259 bytes, so the path is at most 259 characters long even
        // when the field has no terminator.
        const std::size_t length = zero ? static_cast<const std::uint8_t*>(zero) - field : LAYER_PATH_CHARS - 1;
        out.pictures.emplace_back(reinterpret_cast<const char*>(field), length);
    }
    for (std::uint32_t i = 0; i < placements; ++i) {
        LayerFile::Placement p{};
        p.nPicture = in.U32LE();
        p.nX = in.S32LE();
        p.nY = in.S32LE();
        if (!in.Ok()) return LayerFileError::Short;
        out.placements.push_back(p);
    }
    return LayerFileError::None;
}

int CKZLayer::ImportLayer(const char* name) {
    Release();
    m_bLoaded = 1;
    // The name's three-letter extension (its last four characters) becomes ".lxy".
    const std::size_t length = name ? std::strlen(name) : 0;
    // A null name has length 0 and ends here too. This keeps length - 4 below from wrapping;
    // "forest.map" becomes "forest.lxy".
    if (length < 4) {
        KZLog("[CKZLayer] ImportLayer() Error open Layer file [%s] \n", name ? name : "");
        platform::fatal("the layer name \"%s\" has no extension to replace", name ? name : "");
    }
    const std::string file = std::string(name, length - 4) + ".lxy";
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(file, bytes)) {
        KZLog("[CKZLayer] ImportLayer() Error open Layer file [%s] \n", file.c_str());
        platform::fatal("cannot open the layer file \"%s\"", file.c_str());
    }
    LayerFile layer;
    // The error cases have no break because platform::fatal does not return.
    switch (ParseLayerFile(bytes, layer)) {
        case LayerFileError::None: break;
        case LayerFileError::Unused:
            KZLog("[CKZLayer] 사용하지 않는 레이어가 존재합니다.\n");
            platform::fatal("the layer file \"%s\" lists more pictures than placements", file.c_str());
        case LayerFileError::TooMany:
            KZLog("[CKZLayer] 레이어갯수가 너무 많습니다.\n");
            platform::fatal("the layer file \"%s\" lists more than %u pictures or placements", file.c_str(),
                            LAYER_MAX_COUNT);
        case LayerFileError::Short:
            platform::fatal("the layer file \"%s\" ends before the pictures and placements it lists", file.c_str());
    }

    for (std::size_t i = 0; i < layer.pictures.size(); ++i) {
        auto* picture = new CKZSurface();
        // Stored before loading, so the list already owns the surface whatever LoadImage reports.
        m_apPictures.push_back(picture);
        if (picture->LoadImage(m_pDevice, layer.pictures[i].c_str(), 1) < 0) {
            KZLog("[CKZLayer] %d 번째 배경레이어 파일 로드 실패\n", static_cast<int>(i));
            platform::fatal("cannot load picture %zu \"%s\" of the layer file \"%s\"", i + 1, layer.pictures[i].c_str(),
                            file.c_str());
        }
        // Green is the transparent colour. With a device it is first converted for this surface;
        // without one the raw value is used.
        picture->SetColorKey(m_pDevice ? m_pDevice->ConvertColor(0x00FF00, picture) : 0x00FF00);
    }
    m_dwPictureCount = static_cast<DWORD>(m_apPictures.size());

    for (const LayerFile::Placement& p : layer.placements) {
        // Pictures are numbered from 1: a 0 names none, as does a number beyond the count.
        const DWORD index = p.nPicture - 1;
        // The subtraction is unsigned, so picture 0 becomes 4294967295 and fails this one test
        // together with numbers that are too high.
        if (index >= m_dwPictureCount) {
            KZLog("[CKZLayer] %d 는 존재하지 않는 레이어 입니다.\n", static_cast<int>(p.nPicture));
            KZLog("[CKZLayer] %s 파일에서 없는 레이어를 사용 하지 않는지 확인하십시오.\n", file.c_str());
            platform::fatal("the layer file \"%s\" places picture %u, which it does not list", file.c_str(),
                            p.nPicture);
        }
        const CKZSurface* picture = m_apPictures[index];
        m_adwIndex.push_back(index);
        m_arcPlacement.push_back(RECT{p.nX, p.nY, Held(static_cast<long long>(p.nX) + picture->m_nWidth),
                                      Held(static_cast<long long>(p.nY) + picture->m_nHeight)});
    }
    m_dwPlacementCount = static_cast<DWORD>(m_arcPlacement.size());
    return m_bLoaded;
}

void CKZLayer::Draw(int viewX, int viewY) {
    if (!m_bLoaded || !m_pTarget) return;
    const RECT view{viewX, viewY, Held(static_cast<long long>(viewX) + 640), Held(static_cast<long long>(viewY) + 480)};
    // File order is also depth order: a later placement covers an earlier one where they overlap.
    for (DWORD i = 0; i < m_dwPlacementCount; ++i) {
        const RECT& placed = m_arcPlacement[i];
        if (!RectsOverlap(&placed, &view)) continue;
        const RECT part = *GetIntersectRect(&placed, &view);
        // The part of the picture under the view, in the picture's own pixels.
        RECT source{part.left - placed.left, part.top - placed.top, part.right - placed.left, part.bottom - placed.top};
        // For a 640 x 480 picture placed at (100, 50) and a view at (300, 0), the shared part
        // starts at (300, 50). The source then starts at (200, 0) in the picture and lands at (0,
        // 50) on the target.
        m_apPictures[m_adwIndex[i]]->Blt(m_pTarget, part.left - viewX, part.top - viewY, &source);
    }
}
