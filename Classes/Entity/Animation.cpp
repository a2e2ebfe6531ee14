/*
 * Maps ids to records of the parsed animation table and builds nodes, timelines and armatures from
 * them on request. getInstance loads the table once, on the first call. The lookups go through
 * getAniByID, so an unknown id ends in null or an empty string before the engine is asked for
 * anything.
 */
#include "Entity/Animation.h"

#include "Json/ConfigDataCenter.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"

namespace {

AniList* s_instance = nullptr;

}  // namespace

AniList* AniList::getInstance() {
    if (!s_instance) {
        s_instance = new AniList();
        s_instance->initAniList(ConfigDataCenter::instance()->animation());
    }
    return s_instance;
}

AniList::AniList() = default;

AniList::~AniList() {
    releaseItemList();
}

void AniList::initAniList(const rapidjson::Document* document) {
    // Cleared before the checks, so a null or malformed document also drops the old records.
    // Pointers handed out by getAniByID end here.
    releaseItemList();
    if (!document)
        return;
    if (!document->IsArray()) {
        mv::logWarn("Ani table: the root is not an array; the table is empty");
        return;
    }
    for (const rapidjson::Value& element : document->GetArray()) {
        auto ani = std::make_unique<Ani>(element);
        const int id = ani->getID();
        // try_emplace inserts nothing when the id is present: of two elements with id 7, the
        // second stays in `ani` and is destroyed at the end of this pass.
        m_anis.try_emplace(id, std::move(ani));
    }
}

void AniList::releaseItemList() {
    m_anis.clear();
}

const Ani* AniList::getAniByID(int id) const {
    auto found = m_anis.find(id);
    return found == m_anis.end() ? nullptr : found->second.get();
}

std::string AniList::getAnimationName(int id) const {
    const Ani* ani = getAniByID(id);
    return ani ? ani->getAniName() : std::string();
}

mv::Node* AniList::getAnimationByID(int id) const {
    const Ani* ani = getAniByID(id);
    return ani ? mv::LayoutReader::createNode(ani->getFilePath()) : nullptr;
}

mv::Timeline* AniList::getActionTimeByID(int id, bool play, bool loop) const {
    const Ani* ani = getAniByID(id);
    if (!ani)
        return nullptr;
    mv::Timeline* timeline = mv::LayoutReader::createTimeline(ani->getFilePath());
    if (!timeline)
        return nullptr;
    timeline->gotoFrameAndPause(0);
    // With an empty name the timeline is still returned, paused at frame 0, even when `play` is
    // true.
    if (play && !ani->getAniName().empty())
        timeline->play(ani->getAniName(), loop);
    return timeline;
}

mv::Armature* AniList::getAnimationArmature(int id) const {
    const Ani* ani = getAniByID(id);
    if (!ani) {
        mv::logWarn("ani is NULL");
        return nullptr;
    }
    // Registering a file that is registered already changes nothing. A missing or broken file is
    // logged by the data manager, and then the armature cannot be made below.
    static_cast<void>(mv::ArmatureDataManager::getInstance().addArmatureFileInfo(ani->getFilePath()));
    // The armature is made by name, not by path, so its file has to be registered first.
    mv::Armature* armature = mv::Armature::create(ani->getFileName());
    if (!armature) {
        mv::logError("%s function:%s line:%d", "Classes/Entity/Animation", "getAnimationArmature", 125);
        return nullptr;
    }
    return armature;
}
