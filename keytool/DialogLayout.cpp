#include "keytool/DialogLayout.h"

#include <array>

namespace keytool {

const char* const kDialogCaption = "\"Kelmora Tavro\" 키보드 설정";

namespace {

constexpr int kListWidth = 59;
constexpr int kListHeight = 11;   // the closed list; the open one drops below it
constexpr int kLabelHeight = 8;

constexpr const char* kCaptions[7] = {"▲ 위", "▼ 아래", "◀ 왼쪽", "▶ 오른쪽", "A 공격", "B 점프", "C 마법"};

// One block of seven lists and their labels: the lists at listX (firstListX for the first
// one), their labels at labelX (the last three at labelX2), on the given rows.
template <std::size_t N>
constexpr void AddBlock(std::array<DialogControl, N>& out, std::size_t& n, int firstId, int listX, int firstListX,
                        int labelX, int labelX2, const int (&rows)[7], bool visible) {
    for (int i = 0; i < 7; ++i) {
        const int x = i == 0 ? firstListX : listX;
        out[n++] = {firstId + i, ControlKind::DropDownList, nullptr, x, rows[i], kListWidth, kListHeight, visible};
    }
    for (int i = 0; i < 7; ++i) {
        const int x = i < 4 ? labelX : labelX2;
        const int width = listX - x - 2 > 30 ? listX - x - 2 : 30;
        out[n++] = {IDC_STATIC, ControlKind::Label, kCaptions[i], x, rows[i] + 2, width, kLabelHeight, visible};
    }
}

constexpr auto BuildControls() {
    constexpr int onePlayerRows[7] = {16, 28, 40, 52, 68, 79, 91};
    constexpr int twoPlayerRows[7] = {27, 39, 51, 63, 79, 90, 102};
    std::array<DialogControl, 3 + 1 + 14 + 1 + 1 + 14 + 1 + 14> out{};
    std::size_t n = 0;
    out[n++] = {1, ControlKind::DefaultButton, "확인", 69, 133, 108, 14, true};
    out[n++] = {2, ControlKind::Button, "취소", 245, 133, 50, 14, true};
    out[n++] = {IDC_DEFAULTKEYS, ControlKind::Button, "기본값으로 셋팅", 179, 133, 66, 14, true};
    out[n++] = {IDC_STATIC, ControlKind::GroupBox, "1인용 (혼자서 게임할때)", 7, 7, 20, 114, false};
    // The one-player block: the fourth list sits one unit further left.
    {
        std::array<DialogControl, 14> block{};
        std::size_t m = 0;
        AddBlock(block, m, IDC_FIRSTKEYLIST, 10, 10, 14, 17, onePlayerRows, false);
        block[3].x = 9;
        for (const auto& c : block) out[n++] = c;
    }
    out[n++] = {IDC_STATIC, ControlKind::GroupBox, "2인용 (둘이 함께 게임 할때)", 69, 7, 226, 114, true};
    out[n++] = {IDC_STATIC, ControlKind::GroupBox, "1인", 75, 16, 101, 100, true};
    AddBlock(out, n, IDC_FIRSTKEYLIST + 7, 115, 115, 78, 80, twoPlayerRows, true);
    out[n++] = {IDC_STATIC, ControlKind::GroupBox, "2인", 180, 16, 102, 100, true};
    AddBlock(out, n, IDC_FIRSTKEYLIST + 14, 221, 221, 184, 186, twoPlayerRows, true);
    return out;
}

constexpr auto kControls = BuildControls();

}  // namespace

std::span<const DialogControl> DialogControls() { return kControls; }

}  // namespace keytool
