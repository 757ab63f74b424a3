/*
 * Passes a cell's signed value through an unsigned word; a failed read leaves the cell unchanged.
 */
#include "stage/map/CKZTile.h"

#include "stage/map/MapFileIO.h"

int CKZTile::Write(std::FILE* file) { return mapio::WriteU32(file, static_cast<std::uint32_t>(m_nValue)) ? 1 : 0; }

int CKZTile::Read(std::FILE* file) {
    std::uint32_t v = 0;
    if (!mapio::ReadU32(file, v)) return 0;
    m_nValue = static_cast<int>(v);
    return 1;
}
