/*
 * Builds small trees of nodes and checks child order, lookup, parents, reference counts and the
 * values handed down from parent to child. No scene is run; each test just creates a driver first
 * and links its nodes by hand. Nodes come out of create() owned by the autorelease pool alone, so
 * a test either adds them to a parent or keeps them in a RefPtr. As the driver is declared first,
 * it is destroyed after the RefPtrs of the test.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv {
namespace {

// The node is returned with no owner but the pool, so the caller has to add or retain it before
// the next drain.
Node* named(const char* name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Joins the names in the order in which the parent keeps its children, so with one letter per node
// a whole ordering reads as one short string.
std::string childNames(const Node& parent) {
    std::string out;
    for (Node* child : parent.getChildren())
        out += child->getName();
    return out;
}

TEST(NodeTree, ChildrenOrderedByZThenInsertion) {
    HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    // b has z -1 and d has z 0. a and c share z 1 and stay in the order in which they were added.
    EXPECT_EQ(childNames(*parent), "bdac");

    // Reordering puts the child last among its new z.
    parent->reorderChild(parent->getChildByName("a"), 1);
    EXPECT_EQ(childNames(*parent), "bdca");
    // A new z moves the child at once, without a call on the parent: 5 puts b behind all the
    // others.
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(childNames(*parent), "dcab");
}

TEST(NodeTree, LookupByNameDirectAndDeep) {
    HeadlessDriver driver;
    RefPtr<Node> root(Node::create());
    Node* first = named("box");
    Node* inner = named("x");
    Node* deepDuplicate = named("target");
    inner->addChild(deepDuplicate);
    first->addChild(inner);
    root->addChild(first);
    Node* shallowDuplicate = named("target");
    root->addChild(shallowDuplicate);

    // The direct lookup sees children only. It passes over the "target" two levels down and,
    // below, doesn't find "x" at all.
    EXPECT_EQ(root->getChildByName("target"), shallowDuplicate);
    // Depth-first, pre-order: the one under the first child is found before the later sibling.
    EXPECT_EQ(root->findDescendantByName("target"), deepDuplicate);
    EXPECT_EQ(root->findDescendantByName("missing"), nullptr);
    EXPECT_EQ(root->getChildByName("x"), nullptr);
}

TEST(NodeTree, RootNodeIsTheSceneAtTheTopOrNull) {
    HeadlessDriver driver;
    RefPtr<Scene> scene(Scene::create());
    Node* middle = named("middle");
    scene->addChild(middle);
    Node* leaf = named("leaf");
    middle->addChild(leaf);
    EXPECT_EQ(leaf->getRootNode(), scene.get());
    EXPECT_EQ(scene->getRootNode(), scene.get());

    // Holds the subtree after the scene drops it. The leaf lives through its parent, so it can
    // still be asked for its root.
    RefPtr<Node> detached(middle);
    middle->removeFromParent();
    EXPECT_EQ(leaf->getRootNode(), nullptr) << "a tree without a scene at its top has no root scene";
}

TEST(NodeTree, RemovalByTagAndAll) {
    HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    // Held from outside, so its tag and parent can be read after the parent has let it go.
    RefPtr<Node> kept(named("k"));
    parent->addChild(kept.get(), 0, 7);
    parent->addChild(named("m"), 0, 8);
    parent->removeChildByTag(8);
    EXPECT_EQ(childNames(*parent), "k");
    EXPECT_EQ(kept->getTag(), 7);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST(NodeTree, AddingANodeTwiceIsRefused) {
    HeadlessDriver driver;
    RefPtr<Node> a(Node::create());
    RefPtr<Node> b(Node::create());
    Node* child = Node::create();
    a->addChild(child);
    // A node keeps its first parent: the second call changes neither tree. To move a node, remove
    // it from its old parent first.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST(NodeTree, GameDataDefaults) {
    HeadlessDriver driver;
    RefPtr<Node> node(Node::create());
    EXPECT_EQ(node->getNodeMark(), 0);
    EXPECT_EQ(node->getTagData(), "");
    EXPECT_EQ(node->getTag(), Node::kInvalidTag);
    node->setNodeMark(-1);
    node->setTagData("{1.000000,2.000000}");
    EXPECT_EQ(node->getNodeMark(), -1);
    EXPECT_EQ(node->getTagData(), "{1.000000,2.000000}");
}

TEST(NodeTree, AutoreleasedNodeDiesAtDrainUnlessAdded) {
    HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    Node* orphan = Node::create();
    Node* adopted = Node::create();
    parent->addChild(adopted);
    // The one reference is the pool's. Adding a node to a parent gives it a second, so the adopted
    // one survives the drain with one left. The orphan loses its only reference there and must not
    // be touched afterwards.
    EXPECT_EQ(orphan->getReferenceCount(), 1u);
    EXPECT_EQ(adopted->getReferenceCount(), 2u);
    AutoreleasePool::current().drain();
    EXPECT_EQ(adopted->getReferenceCount(), 1u);
}

TEST(NodeTree, OpacityAndColourCascadeOnlyWhenEnabled) {
    HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    // Switching the cascade on applies values that were set before. Opacity multiplies as 128 *
    // 128 / 255, about 64, and white times red stays red.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 0}));
}

TEST(NodeTree, VisibleInTreeNeedsEveryAncestor) {
    HeadlessDriver driver;
    RefPtr<Node> root(Node::create());
    Node* mid = Node::create();
    Node* leaf = Node::create();
    mid->addChild(leaf);
    root->addChild(mid);
    EXPECT_TRUE(leaf->isVisibleInTree());
    mid->setVisible(false);
    EXPECT_FALSE(leaf->isVisibleInTree());
    // The leaf's own flag is untouched by a hidden ancestor; only the question about the tree
    // takes the ancestors into account.
    EXPECT_TRUE(leaf->isVisible());
}

}  // namespace
}  // namespace mv
