/*
 * Checks the arithmetic that maps points between a node, its parent and the world. A table of
 * cases covers position, anchor, scale and rotation on a single node, running each case forwards
 * and backwards. The single tests then add what one node can't show: composed parents, bounding
 * boxes, coordinates measured from the anchor and nodes scaled to nothing. Rotation is in degrees
 * and clockwise, with y pointing up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv {
namespace {

// Rotations go through sine and cosine in floating point, so a turn by 90 degrees lands close to
// whole numbers and not exactly on them.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// One row of the table. The node is always 100 by 50, so an anchor of {0.5, 0.5} lies at {50, 25}
// in its own space.
struct TransformCase {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Vec2 local;     // a point in the node's space
    Vec2 inParent;  // where it lands in the parent's space
};

class NodeTransform : public testing::TestWithParam<TransformCase> {};

TEST_P(NodeTransform, MapsNodePointsIntoTheParent) {
    HeadlessDriver driver;
    const TransformCase& c = GetParam();
    RefPtr<Node> node(Node::create());
    node->setContentSize({100, 50});
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    expectNear(node->getNodeToParentTransform().apply(c.local), c.inParent);
    // A node without a parent is its own world.
    expectNear(node->convertToWorldSpace(c.local), c.inParent);
    expectNear(node->convertToNodeSpace(c.inParent), c.local);
}

// A point is taken relative to the anchor, scaled, turned and then moved by the position. In
// "scale about anchor" {100, 50} is {50, 25} from the anchor, which scales to {100, 75} and lands
// on {200, 175}. In "rotate about anchor" the same offset turns into {-50, -25} and lands on {0,
// 25}.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransform,
    testing::Values(
        TransformCase{"plain", {10, 20}, {0, 0}, 1, 1, 0, {5, 5}, {15, 25}},
        TransformCase{"anchor centre", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {50, 25}, {100, 100}},
        TransformCase{"scale about anchor", {100, 100}, {0.5f, 0.5f}, 2, 3, 0, {100, 50}, {200, 175}},
        // Positive rotation is clockwise: +x of the node points down the parent's y.
        TransformCase{"rotate 90 clockwise", {0, 0}, {0, 0}, 1, 1, 90, {10, 0}, {0, -10}},
        TransformCase{"rotate about anchor", {50, 50}, {0.5f, 0.5f}, 1, 1, 180, {100, 50}, {0, 25}}),
    [](const auto& p) {
        // GoogleTest accepts only letters, digits and underscores in the name of a case, so the
        // spaces are replaced.
        std::string name = p.param.what;
        for (char& ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

TEST(NodeWorld, ParentTransformsCompose) {
    HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition({10, 0});
    child->setRotation(90);
    parent->addChild(child);
    // The child turns {5, 0} into {0, -5} and moves it to {10, -5}. The parent doubles that to
    // {20, -10} and moves it to {120, 90}.
    expectNear(child->convertToWorldSpace({5, 0}), {120, 90});
    expectNear(child->convertToNodeSpace({120, 90}), {5, 0});
}

TEST(NodeWorld, BoundingBoxIsInParentSpaceWithOwnTransform) {
    HeadlessDriver driver;
    RefPtr<Node> node(Node::create());
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({200, 100});
    node->setScale(2);
    Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 100);
    EXPECT_FLOAT_EQ(box.getMinY(), 50);
    EXPECT_FLOAT_EQ(box.size.width, 200);
    EXPECT_FLOAT_EQ(box.size.height, 100);
    // A quarter turn swaps the sides of the scaled box, from 200 by 100 to 100 by 200. The
    // comparison now allows for rounding.
    node->setRotation(90);
    box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 100, 1e-3);
    EXPECT_NEAR(box.size.height, 200, 1e-3);
}

TEST(NodeWorld, AnchorRelativeConversions) {
    HeadlessDriver driver;
    RefPtr<Node> node(Node::create());
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({100, 100});
    // The anchor sits at the node's position, so that world point is the origin here. Measured
    // from the node's corner it would be {20, 10}.
    expectNear(node->convertToNodeSpaceAR({100, 100}), {0, 0});
    expectNear(node->convertToWorldSpaceAR({10, 0}), {110, 100});
}

// A node shrunk to nothing (a pop-in that starts at scale 0) holds no point: no world point converts
// to a point inside its content, so hit tests miss it instead of every touch landing on it.
TEST(NodeWorld, ACollapsedNodeHoldsNoPoint) {
    HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize({100, 100});
    node->setPosition({500, 300});
    const Rect content{0, 0, 100, 100};
    // One axis at zero is enough to make the transform impossible to invert, so each axis is tried
    // alone as well as both together.
    for (Vec2 scale : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        node->setScale(scale.x, scale.y);
        for (Vec2 world : {Vec2{0, 0}, Vec2{500, 300}, Vec2{10, 600}}) {
            const Vec2 local = node->convertToNodeSpace(world);
            EXPECT_FALSE(content.containsPoint(local)) << scale.x << "x" << scale.y << " at " << world.x;
        }
    }
    // The node gets its size back first, so that the parent alone is to blame for the collapse.
    node->setScale(1);
    parent->setScale(0);
    EXPECT_FALSE(content.containsPoint(node->convertToNodeSpace({500, 300}))) << "under a collapsed parent";
    parent->setScale(1);
    // Once both scales are back the conversion works again, so nothing of the collapsed state may
    // linger: {550, 350} less the position {500, 300} is {50, 50}.
    expectNear(node->convertToNodeSpace({550, 350}), {50, 50});
}

}  // namespace
}  // namespace mv
