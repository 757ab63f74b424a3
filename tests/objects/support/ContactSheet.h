// Contact sheets of the demo sprites: frames side by side on a plain background, written into the
// build folder for a look, then read back through the game's picture decoder and checked cell by
// cell. A frame drawn blank, drawn as an opaque block (its colour key lost) or away from its body
// box, a walk or a blow whose frames are all one picture, and a sheet that does not show each
// frame as it is, all fail.
#pragma once

#include "stage/object/ObjectTypes.h"
#include "tests/engine/image/PictureCheck.h"
#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoEnemies.h"
#include "tools/datawriter/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kztest {

class ContactSheet {
public:
    // No 5-6-5 colour widened to 8 bits a channel has a red of 0x40: nothing drawn is this.
    static constexpr std::uint32_t kBackground = 0x404850;
    static constexpr int kGap = 4;

    explicit ContactSheet(int maxWidth) : m_nMaxWidth(maxWidth) {}

    // What an animation's frames must show beyond being drawn, keyed and as they are.
    struct Rules {
        bool moves = false;        // its frames are not all one picture (a walk, a blow)
        bool drawnInBody = true;   // each frame draws inside its body box (not so a burst)
    };

    // What the sheet asks of a sprite's action: a fighter's walk and blows move (other things may
    // hold one picture); a death may burst away from the body box.
    static Rules ActionRules(bool fighter, int action) {
        const bool blow = action == ACTION_ATTACK || action == ACTION_SP_ATTACK;
        return {fighter && (blow || action == ACTION_MOVE), action != ACTION_DEATH};
    }

    // Every frame of every action of a sprite, from a new row.
    void AddSprite(const datawriter::DemoSprite& sprite, bool fighter) {
        NewRow();
        for (const auto& [action, drawn] : sprite.actions)
            for (std::size_t i = 0; i < drawn.frames.size(); ++i)
                Add(sprite.name + " action " + std::to_string(action), static_cast<int>(i), drawn.frames[i],
                    ActionRules(fighter, action));
    }

    // Writes the sheet as 24-bit BMPs, "<stem>.bmp" and for further pages "<stem>_2.bmp" and so
    // on, reads each file back through the game's decoder and checks every frame on it.
    void WriteAndCheck(const std::string& stem) const {
        std::vector<std::vector<std::uint32_t>> pages;
        for (int page = 0; page < Pages(); ++page) {
            std::string path = stem;  // appended piece by piece: g++ -O3 warns falsely on "literal" + string
            if (page) path += '_' + std::to_string(page + 1);
            path += ".bmp";
            SCOPED_TRACE(path);
            pages.push_back(WrittenAndRead(page, path));
            if (pages.back().empty()) return;
        }
        std::vector<std::vector<std::uint32_t>> seen;
        for (const Cell& c : m_Cells) {
            SCOPED_TRACE(c.animation + ", frame " + std::to_string(c.frame));
            seen.push_back(CheckCell(c, pages[static_cast<std::size_t>(c.page)]));
        }
        // An animation that moves: its frames are not all one picture.
        for (std::size_t first = 0; first < m_Cells.size();) {
            std::size_t end = first + 1;
            while (end < m_Cells.size() && m_Cells[end].animation == m_Cells[first].animation) ++end;
            if (m_Cells[first].rules.moves) {
                const bool moves = std::any_of(seen.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                                               seen.begin() + static_cast<std::ptrdiff_t>(end),
                                               [&](const std::vector<std::uint32_t>& s) { return s != seen[first]; });
                EXPECT_TRUE(moves) << m_Cells[first].animation << ": all " << end - first << " frames alike";
            }
            first = end;
        }
    }

private:
    static constexpr int kPageHeight = 8192;

    // One frame of `animation` (a sprite's action), after the last one; on a new row when the
    // row would grow wider than the sheet's width, and a new row on a new page when it would
    // reach below kPageHeight (the game's decoder reads pages of that height well).
    void Add(const std::string& animation, int frame, const datawriter::SpriteFrameSpec& f, Rules rules) {
        if (m_nX > 0 && m_nX + f.width > m_nMaxWidth) NewRow();
        if (m_nX == 0 && m_nY > 0 && m_nY + f.height > kPageHeight) {
            m_nPageHeights.push_back(m_nY - kGap);
            m_nY = 0;
        }
        if (m_nX == 0) m_nRowHeight = 0;
        m_Cells.push_back({animation, frame, rules, f, datawriter::SpriteFramePicture(f), m_nX, m_nY, Pages() - 1});
        m_nX += f.width + kGap;
        m_nRowHeight = std::max(m_nRowHeight, f.height);
        m_nWidth = std::max(m_nWidth, m_nX - kGap);
    }
    void NewRow() {
        if (m_nX == 0) return;
        m_nY += m_nRowHeight + kGap;
        m_nX = 0;
    }
    int Width() const { return m_nWidth; }
    int Pages() const { return static_cast<int>(m_nPageHeights.size()) + 1; }
    int PageHeight(int page) const {
        return page + 1 < Pages() ? m_nPageHeights[static_cast<std::size_t>(page)] : m_nY + (m_nX ? m_nRowHeight : -kGap);
    }

    struct Cell {
        std::string animation;
        int frame;
        Rules rules;
        datawriter::SpriteFrameSpec drawn;
        datawriter::Picture picture;
        int left, top, page;
    };

    // One page written at `path` and read back: its colours (0x00RRGGBB, top row first), or
    // none after a failure.
    std::vector<std::uint32_t> WrittenAndRead(int page, const std::string& path) const {
        const int height = PageHeight(page);
        datawriter::Picture sheet = datawriter::MakePicture(Width(), height, [](int, int) { return kBackground; });
        for (const Cell& c : m_Cells) {
            if (c.page != page) continue;
            for (int y = 0; y < c.picture.height; ++y)
                for (int x = 0; x < c.picture.width; ++x)
                    if (c.picture.At(x, y) != datawriter::kColourKey)
                        sheet.pixels[static_cast<std::size_t>(c.top + y) * static_cast<std::size_t>(Width()) +
                                     static_cast<std::size_t>(c.left + x)] = c.picture.At(x, y);
        }
        std::string error;
        if (!datawriter::WriteDataFile(path, datawriter::EncodeBmp(sheet, {}), error)) {
            ADD_FAILURE() << error;
            return {};
        }
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto shown = picturecheck::Decode(bytes);
        if (!shown || shown->nWidth != Width() || shown->nHeight != height) {
            ADD_FAILURE() << "the game does not read the sheet back as " << Width() << " x " << height;
            return {};
        }
        return picturecheck::Colours(*shown);
    }

    // The cell as the sheet shows it (row by row), after checking it shows the frame: its colours
    // where it is drawn and the background where it is clear; something drawn (inside its body
    // box, by the rules), and something clear.
    std::vector<std::uint32_t> CheckCell(const Cell& c, const std::vector<std::uint32_t>& colours) const {
        const int w = c.drawn.width, h = c.drawn.height;
        std::vector<std::uint32_t> cell;
        int drawn = 0, inBody = 0, wrong = 0;
        const datawriter::SpriteBox body = c.drawn.body.value_or(datawriter::SpriteBox{0, 0, w, h});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t got = colours[static_cast<std::size_t>(c.top + y) * static_cast<std::size_t>(Width()) +
                                                  static_cast<std::size_t>(c.left + x)];
                cell.push_back(got);
                const std::uint32_t want = c.picture.At(x, y);
                if (got != (want == datawriter::kColourKey ? kBackground : want)) ++wrong;
                if (got == kBackground) continue;
                ++drawn;
                if (x >= body.left && x < body.right && y >= body.top && y < body.bottom) ++inBody;
            }
        EXPECT_EQ(wrong, 0) << "pixels of the sheet that are not the frame's";
        EXPECT_GT(drawn, w * h / 40) << "next to nothing drawn";
        EXPECT_LT(drawn, w * h) << "no clear pixel: the colour key is lost";
        if (c.rules.drawnInBody && c.drawn.bodyLetter != 'X') {
            EXPECT_GT(inBody, 0) << "nothing drawn inside the body box";
        }
        return cell;
    }

    int m_nMaxWidth;
    int m_nX = 0, m_nY = 0, m_nRowHeight = 0, m_nWidth = 0;
    std::vector<int> m_nPageHeights;  // of every page but the last
    std::vector<Cell> m_Cells;
};

}  // namespace kztest
