#include "Entity/Animation.h"

#include "Json/ConfigDataCenter.h"
#include "engine/base/Log.h"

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
