#pragma once

#include <map>
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "engine/base/Ref.h"

#include "Entity/Ani.h"

namespace mv {
class Armature;
class Node;
class Timeline;
}  // namespace mv

// The animation catalogue: turns the numbers of "config/Ani.json" (tutorial hints, item animations,
// grade stars, the toy corner's effect) into their files. Built on first use and kept; the first
// element of an id wins.
class AniList : public mv::Ref {
public:
    static AniList* getInstance();

    AniList();
    ~AniList() override;

    // Rebuilds the catalogue from a parsed "config/Ani.json"; a null document or a root that is
    // not an array leaves it empty.
    void initAniList(const rapidjson::Document* document);
    void releaseItemList();

    // The record of an id, or null.
    const Ani* getAniByID(int id) const;
    // The "AniName" of an id, or "" when the catalogue has no such id.
    std::string getAnimationName(int id) const;

    // A new auto-released node of the layout file "FilePath" of an id, or null. Used with the
    // timeline of the same id, which the caller runs on the node.
    mv::Node* getAnimationByID(int id) const;
    // A new auto-released timeline of the same layout file at frame 0, paused; with `play` and a
    // non-empty "AniName" it is started on that animation (looping as asked). Null for an unknown id.
    mv::Timeline* getActionTimeByID(int id, bool play, bool loop) const;

    // A new auto-released armature named "FileName" from the armature file "FilePath" of an id
    // (registered on first use), or null: an unknown id and an armature that cannot be made are
    // logged. Playing its movement (getAnimationName of the same id) is the caller's work.
    mv::Armature* getAnimationArmature(int id) const;

private:
    std::map<int, std::unique_ptr<Ani>> m_anis;
};
