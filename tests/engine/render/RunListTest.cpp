/*
 * Checks how a run list gathers drawings of one texture and blend mode so that fewer draw calls
 * are needed, without changing what ends up on top. add() returns the index of the run a drawing
 * went to: an earlier run if nothing between them is met, else a new one at the end. A helper
 * feeds in quads and spells the resulting runs as letters, so that a case reads as a picture of
 * the list. The last test looks at the vertices and indices themselves.
 */
#include "engine/render/sdl/RunList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace mv::test {
namespace {

// Stand-ins for device textures: the run list compares them, never reads them.
SDL_Texture* textureNamed(char name) {
    // Static, so that a letter gives the same address on every call and two drawings of 'A' share
    // a texture. A name outside 'A' to 'Z' would point out of the array.
    static char names[26];
    return reinterpret_cast<SDL_Texture*>(&names[name - 'A']);
}

struct Draw {
    char texture;  // 'A'..'Z'; '|' is a barrier
    float x0, x1;  // a quad from x0 to x1 pixels, 0 to 10 high
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
};

// The runs as letters, one per drawing, runs apart by a space: "AA B" is a run of two drawings
// of A, then one of B.
std::string runsAfter(const std::vector<Draw>& draws, bool merging = true) {
    RunList list;
    list.setMerging(merging);
    // Two triangles that share the edge between corners 1 and 2.
    static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
    std::vector<char> names;
    for (const Draw& d : draws) {
        if (d.texture == '|') {
            list.barrier();
            continue;
        }
        const SDL_Vertex corners[4] = {
            {{d.x0, 10}, {255, 255, 255, 255}, {0, 1}},
            {{d.x1, 10}, {255, 255, 255, 255}, {1, 1}},
            {{d.x0, 0}, {255, 255, 255, 255}, {0, 0}},
            {{d.x1, 0}, {255, 255, 255, 255}, {1, 0}},
        };
        const size_t at = list.add(textureNamed(d.texture), d.mode, corners, kQuad);
        // An index equal to the number of names means that a new run was opened; a smaller one
        // means that the drawing joined a run already named. This keeps names[i] in step with
        // list[i].
        if (at == names.size())
            names.push_back(d.texture);
        EXPECT_EQ(list[at].texture, textureNamed(d.texture));
    }
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ' ';
        // A run holds one box per drawing, so its letter is repeated that many times.
        out += std::string(list[i].boxes.size(), names[i]);
    }
    return out;
}

TEST(RunListTest, ADrawingJoinsAnEarlierRunOnlyPastDrawingsItDoesNotMeet) {
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::vector<Draw> draws;
        const char* runs;
    };
    // In "stopped by a meeting", the second A joins the first past B, giving "AA B". The next B
    // joins the last run, whose boxes now include 45 to 55. The final A at 50 to 60 meets that box
    // and may go no further back, so it opens a third run.
    const Case cases[] = {
        {"one texture in a row", {{'A', 0, 10}, {'A', 0, 10}}, "AA"},
        {"apart from what lies between", {{'A', 0, 10}, {'B', 20, 30}, {'A', 40, 50}}, "AA B"},
        {"over what lies between", {{'A', 0, 10}, {'B', 20, 30}, {'A', 25, 50}}, "A B A"},
        {"over any one of the runs between",
         {{'A', 0, 10}, {'B', 20, 30}, {'C', 60, 70}, {'A', 65, 80}},
         "A B C A"},
        {"to the nearest run it may join",
         {{'A', 0, 10}, {'B', 20, 30}, {'A', 40, 50}, {'C', 60, 70}, {'A', 80, 90}},
         "AAA B C"},
        {"stopped by a meeting before an earlier run",
         {{'A', 0, 10}, {'B', 20, 30}, {'A', 40, 50}, {'B', 45, 55}, {'A', 50, 60}},
         "AA BB A"},
        {"a pixel's gap counts as meeting", {{'A', 0, 10}, {'B', 20, 30}, {'A', 31, 40}}, "A B A"},
        {"three pixels' gap is apart", {{'A', 0, 10}, {'B', 20, 30}, {'A', 33, 40}}, "AA B"},
        {"never across a barrier", {{'A', 0, 10}, {'|', 0, 0}, {'B', 20, 30}, {'A', 40, 50}}, "A B A"},
        {"after a barrier, within its side",
         {{'A', 0, 10}, {'|', 0, 0}, {'A', 0, 10}, {'B', 20, 30}, {'A', 40, 50}},
         "A AA B"},
        {"another blend mode is another run",
         {{'A', 0, 10}, {'B', 20, 30}, {'A', 40, 50, SDL_BLENDMODE_ADD}},
         "A B A"},
        {"a position not a number meets everything", {{'A', 0, 10}, {'B', 20, 30}, {'A', nan, 50}}, "A B A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runsAfter(c.draws), c.runs) << c.what;
    // The same drawings give "AA B" with merging on.
    EXPECT_EQ(runsAfter(cases[1].draws, false), "A B A") << "merging off";
}

TEST(RunListTest, TheWalkBackIsBounded) {
    std::vector<Draw> draws{{'A', 0, 10}};
    for (size_t i = 0; i < RunList::kWalkBack; ++i)
        draws.push_back({static_cast<char>('B' + i % 2), 20, 30});  // B C B C ... all one place
    // B and C alternate over one place, so none of them merges: the runs between are kWalkBack.
    draws.push_back({'A', 40, 50});
    const std::string runs = runsAfter(draws);
    EXPECT_EQ(runs.substr(0, 2), "A ") << "the last A is beyond the walk";
    EXPECT_EQ(runs.substr(runs.size() - 2), " A");
    // One run fewer lies between the two A's now, kWalkBack - 1, so the walk back reaches the
    // first.
    draws.erase(draws.begin() + 1);
    EXPECT_EQ(runsAfter(draws).substr(0, 3), "AA ");
}

TEST(RunListTest, AMovedDrawingKeepsItsTrianglesAfterThoseOfItsRun) {
    RunList list;
    // Only the first three indices form a triangle. The other two must be dropped, since 7 lies
    // beyond the three vertices given.
    static constexpr int kTriangleAndTail[5] = {0, 1, 2, 0, 7};  // a partial triangle and a stray index
    const SDL_Vertex a[3] = {{{0, 0}, {}, {}}, {{10, 0}, {}, {}}, {{0, 10}, {}, {}}};
    const SDL_Vertex b[3] = {{{50, 0}, {}, {}}, {{60, 0}, {}, {}}, {{50, 10}, {}, {}}};
    const SDL_Vertex c[3] = {{{90, 0}, {}, {}}, {{99, 0}, {}, {}}, {{90, 10}, {}, {}}};
    list.add(textureNamed('A'), SDL_BLENDMODE_BLEND, a, kTriangleAndTail);
    list.add(textureNamed('B'), SDL_BLENDMODE_BLEND, b, kTriangleAndTail);
    // At x 90 to 99 this is well clear of B at 50 to 60, so it moves back into run 0.
    EXPECT_EQ(list.add(textureNamed('A'), SDL_BLENDMODE_BLEND, c, kTriangleAndTail), 0u);
    ASSERT_EQ(list.size(), 2u);
    // The indices 0, 1, 2 of the moved drawing are raised by the three vertices already in the run
    // and become 3, 4, 5.
    EXPECT_EQ(list[0].indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list[0].vertices[3].position.x, 90);
    // Three drawings of three vertices, counted over both runs.
    EXPECT_EQ(list.vertexCount(), 9u);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.vertexCount(), 0u);
}

}  // namespace
}  // namespace mv::test
