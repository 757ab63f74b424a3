/*
 * Checks rectangle overlap, rectangle intersection and the formatted message box. The rectangle
 * tests work on plain values, while the message box test runs on the headless fixture and reads
 * the boxes back from the platform's record of them.
 */
#include "engine/app/KZLog.h"
#include "tests/support/Headless.h"

#include <string>

TEST(Rects, OverlapIsStrict) {
    struct Case {
        RECT a, b;
        int overlap;
    };
    // The results fit strict comparisons on both axes: a left edge of 5 lies below 10 and a right
    // edge of 5 above 0, so the zero-width row overlaps, but 5 < 5 fails against itself.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, 0},  // touching edges
        {{0, 0, 10, 10}, {0, 10, 10, 20}, 0},
        {{0, 0, 10, 10}, {9, 9, 20, 20}, 1},
        {{0, 0, 10, 10}, {0, 0, 10, 10}, 1},   // positive size overlaps itself
        {{5, 0, 5, 10}, {0, 0, 10, 10}, 1},    // zero width inside another
        {{5, 0, 5, 10}, {5, 0, 5, 10}, 0},     // but not itself
        {{-10, -10, -1, -1}, {-5, -5, 0, 0}, 1},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectsOverlap(&c.a, &c.b), c.overlap) << c.a.left << "," << c.b.left;
        // The arguments are swapped to hold the function to a symmetric answer.
        EXPECT_EQ(RectsOverlap(&c.b, &c.a), c.overlap);
    }
}

TEST(Rects, IntersectionIsOneStaticRectangleAndMayBeEmpty) {
    const RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, c{20, 20, 30, 30};
    RECT* first = GetIntersectRect(&a, &b);
    // The copy is needed because the next call writes into the same static rectangle.
    const RECT copy = *first;
    EXPECT_EQ(copy.left, 5);
    EXPECT_EQ(copy.top, 5);
    EXPECT_EQ(copy.right, 10);
    EXPECT_EQ(copy.bottom, 10);
    RECT* second = GetIntersectRect(&a, &c);
    EXPECT_EQ(first, second);
    // Disjoint input gives the larger left and the smaller right, 20 and 10, so an empty result
    // shows as right < left and not as zeros.
    EXPECT_EQ(second->left, 20);
    EXPECT_EQ(second->top, 20);
    EXPECT_EQ(second->right, 10);
    EXPECT_EQ(second->bottom, 10);
}

using MessageBoxes = kztest::Headless;

TEST_F(MessageBoxes, KZMessageBoxFormatsIntoAtMost255Characters) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(KZMessageBox("[%s] code %d", "CKZDisplay", -5), IDOK);
    const std::string longText(1000, 'x');
    KZMessageBox("%s", longText.c_str());
    testing::internal::GetCapturedStderr();
    const auto& shown = platform::test::MessageBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "[CKZDisplay] code -5");
    EXPECT_EQ(shown[0].caption, "KZMessageBox Service");
    EXPECT_EQ(shown[0].type, MB_OKCANCEL);
    EXPECT_EQ(shown[1].text, std::string(255, 'x'));
}
