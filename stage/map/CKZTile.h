// One cell of a tile map. A positive value is a tile of the tile set, 0 an empty cell, and a
// negative value v names tile animation ~v (-v - 1).
#pragma once

#include <cstdio>

class CKZTile {
public:
    virtual ~CKZTile() = default;
    // The value as 4 little-endian bytes; 1 when they were written or read.
    virtual int Write(std::FILE* file);
    virtual int Read(std::FILE* file);
    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int v) { m_nValue = v; }

    int m_nValue = 0;
};
