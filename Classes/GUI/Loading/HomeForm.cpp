/*
 * Builds the home screen and leads from it to the scene of play. The constructor loads the
 * screen's resources before init calls createUI, which loads the layout, binds its buttons and
 * adds the skeletons; the later steps look their widgets up under m_root, so the layout has to
 * come first. Music and the preloading of the hall start before it and run even when it cannot be
 * loaded. Most presses act after a short delay, with the button switched off for longer than that
 * delay. The start button goes through m_starting, so that only one change of scene is set going.
 */
#include "GUI/Loading/HomeForm.h"

#include <iterator>
#include <new>

#include "Common/DesignSize.h"
#include "Common/GTools.h"
#include "Common/ResourceManager.h"
#include "GUI/Game/Forms/HallForm.h"
#include "GUI/GameScene.h"
#include "GUI/PopupFactory.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TexturePreloader.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/timeline/Timeline.h"

namespace {

const mv::Color4B kSkyColor{89, 212, 255, 255};
const char* const kLayout = "ui/UI_Home.csb";
const char* const kCircleEffectLayout = "ui/Effect_CircleParticle.csb";

// The skeletons behind the layout, bottom first, and the title over them.
struct Backdrop {
    const char* files;
    int z;
    const char* animation;
};
// addSkeletons fills its fields in this order, so a new row or a swap has to be made there too.
// firstPictures reads the same table. The title at z 3 and the start skeleton at z 4 go above
// these.
const Backdrop kBackdrops[] = {
    {"beijing/beijing", 0, "animation"},
    {"door/door", 1, "close_door_stand"},
    {"fangzi/fangzi", 2, "animation"},
};
const char* const kTitleFiles = "logo/logo";

std::string skeletonBase(const char* folderAndName) {
    // "door/door" gives "skeleton/home/door/door"; the callers add the file ending.
    return std::string("skeleton/home/") + folderAndName;
}

// Scales the place of a node, not its size: with a GAME_SCALE_X of 1.5, x 200 becomes 300. A
// second call would scale it again, so each node gets one.
void scalePosition(mv::Node* node) {
    if (node)
        node->setPosition({node->getPositionX() * GAME_SCALE_X, node->getPositionY() * GAME_SCALE_Y});
}

mv::SkeletonAnimation* makeSkeleton(const char* folderAndName) {
    const std::string base = skeletonBase(folderAndName);
    return mv::SkeletonAnimation::createWithFiles(base + ".json", base + ".atlas");
}

}  // namespace

HomeForm::HomeForm() : Form(WINDOW_HOME) {
    // Loaded here, not in init, so that the resources are ready before the layout is read. The
    // destructor removes the same group.
    ResourceManager::getInstance()->loadResourceByScene(Resource_Home);
}

HomeForm::~HomeForm() {
    ResourceManager::getInstance()->removeResourceByScene(Resource_Home, true);
    // The advert is shown by a rectangle and not as a child of the form, so it does not go away
    // with the form's nodes.
    QelSDK::instance()->hideOptAD();
}

// Gives null when the form or the scene cannot be made. Once added, the form is kept by the scene.
mv::Scene* HomeForm::scene() {
    HomeForm* form = createInst();
    if (!form)
        return nullptr;
    mv::Scene* scene = mv::Scene::create();
    if (scene)
        scene->addChild(form);
    return scene;
}

HomeForm* HomeForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) HomeForm());
}

// Collects the paths without decoding a picture here. A picture used by both layouts is listed
// twice.
std::vector<std::string> HomeForm::firstPictures() {
    std::vector<std::string> pictures = mv::LayoutReader::listPictures(kLayout);
    for (const std::string& picture : mv::LayoutReader::listPictures(kCircleEffectLayout))
        pictures.push_back(picture);
    std::vector<const char*> skeletons;
    for (const Backdrop& backdrop : kBackdrops)
        skeletons.push_back(backdrop.files);
    skeletons.push_back(kTitleFiles);
    for (const char* files : skeletons) {
        // A skeleton whose atlas cannot be loaded is left out, and the rest of the list is still
        // used.
        if (std::shared_ptr<mv::Atlas> atlas = mv::Atlas::load(skeletonBase(files) + ".atlas"))
            pictures.push_back(atlas->getPagePath());
    }
    return pictures;
}

void HomeForm::preloadHall() {
    // No loading screen comes between this screen and the hall. The first loading screen has
    // made the hall's pages ready already; what the hall draws besides is made ready here while
    // the start button waits. A start tapped sooner decodes what is not ready, as without this.
    constexpr float kHallPreloadDelay = 0.3f;
    mv::TexturePreloader::runOn(*this, HallForm::preloadPhases(), kHallPreloadDelay);
}

bool HomeForm::init() {
    if (!Form::init())
        return false;
    delayExecute(this, 0.2f, [] { QelSDK::instance()->hideBannerAD(); });
    createUI();
    return true;
}

void HomeForm::onEnter() {
    Form::onEnter();
    addOfferWallListener();
}

void HomeForm::onExit() {
    // Undone in the reverse order of onEnter, so the listener is there only while the form is on
    // stage.
    removeOfferWallListener();
    Form::onExit();
}

void HomeForm::createUI() {
    SoundManage::instance()->playMusic(RES_SOUND_MUSIC_HOME);
    preloadHall();
    // Lies below the layout at z 3 and is added before it, so the sky colour shows even when the
    // layout fails to load.
    if (mv::LayerColor* sky = mv::LayerColor::create(kSkyColor))
        addChild(sky, -1);
    m_root = loadLayout(kLayout);
    if (!m_root)
        return;
    addChild(m_root, 3);
    // May be null; the skeletons and the start button are then left out, while the side buttons
    // still work.
    mv::Node* panel = seekWidget(m_root, "Panel_Game");

    m_soundOnButton = seekWidget(m_root, "Btn_SoundOn");
    m_soundOffButton = seekWidget(m_root, "Btn_SoundOff");
    for (mv::Widget* button : {m_soundOnButton, m_soundOffButton})
        GTools::autoLayoutNode(button, 1, 4, 0);
    if (m_soundOnButton)
        m_soundOnButton->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onClickSoundOnCallback(sender, type); });
    if (m_soundOffButton)
        m_soundOffButton->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onClickSoundOffCallback(sender, type); });
    // Called once both buttons have been looked up, so that the screen opens with just the one
    // that fits the present setting.
    updateSoundButtons();

    m_parentButton = seekWidget(m_root, "Btn_Parent");
    if (m_parentButton)
        m_parentButton->addTouchEventListener(
            [this](mv::Ref* sender, mv::TouchEventType type) { onClickToParenetsCallback(sender, type); });

    bindSideButtons();

    m_moreGameButton = seekWidget(m_root, "Btn_MoreGame");
    if (m_moreGameButton) {
        m_moreGameButton->setVisible(false);
        bindPressButton(m_moreGameButton, [](mv::Widget* button) {
            button->setScale(1.0f);
            if (QelSDK::instance()->haveDevAd())
                QelSDK::instance()->clickDevAd();
        });
        // The button has to be in its final place before its rectangle is read for the advert
        // below.
        GTools::autoLayoutNode(m_moreGameButton, 2, 4, 0);
    }
    GTools::autoLayoutNode(m_parentButton, 1, 3, 0);
    // The hidden button only marks where the host's optional advert goes.
    if (m_moreGameButton && QelSDK::instance()->canShowOptAD())
        GTools::showOptAdWithRect(GTools::toWorldRect(m_moreGameButton));

    if (panel) {
        addSkeletons(panel);
        bindStartButton(panel);
    }
}

void HomeForm::bindSideButtons() {
    mv::Widget* miniGame = seekWidget(m_root, "Img_MiniGame");
    mv::Widget* moreGame = seekWidget(m_root, "Img_MoreGame");
    mv::Widget* giftBox = seekWidget(m_root, "Img_Giftbox");
    mv::Widget* shopping = seekWidget(m_root, "Img_Shoping");
    // A layout may lack some of these images; a missing one is passed over and the others are
    // still set up.
    for (mv::Widget* image : {miniGame, moreGame, giftBox, shopping}) {
        if (!image)
            continue;
        image->setTouchEnabled(true);
        scalePosition(image);
    }
    bindPressButton(miniGame, [this](mv::Widget* button) {
        // The button is off for 0.5 s and the action starts after 0.2 s, so a quick second press
        // cannot queue the action twice. The other side buttons use the same pair of times.
        delayEnableWidget(button, 0.5f);
        delayExecute(this, 0.2f, [this] {
            playMiniGame(false, [] {
                SoundManage::instance()->playMusic(RES_SOUND_MUSIC_HOME);
                QelSDK::instance()->hideBannerAD();
            });
        });
    });
    bindPressButton(moreGame, [this](mv::Widget* button) {
        delayEnableWidget(button, 0.5f);
        delayExecute(this, 0.2f, [] { QelSDK::instance()->more(); });
        delayShowReddot(button);
    });
    bindPressButton(giftBox, [this](mv::Widget* button) {
        delayEnableWidget(button, 0.5f);
        delayExecute(this, 0.2f, [] { QelSDK::instance()->showOffer(); });
        delayShowReddot(button);
    });
    bindPressButton(shopping, [this](mv::Widget* button) {
        delayEnableWidget(button, 0.5f);
        delayExecute(this, 0.2f, [] {
            PopupFactory::showCoinShop([] { QelSDK::instance()->hideBannerAD(); }, true);
            QelSDK::instance()->hideOptAD();
        });
    });
    addCircleEffect(moreGame);
    addCircleEffect(giftBox);
}

void HomeForm::addCircleEffect(mv::Node* image) {
    if (!image)
        return;
    mv::Node* effect = loadOptionalLayout(kCircleEffectLayout);
    if (!effect)
        return;
    const mv::Size& size = image->getContentSize();
    // The middle in the image's own space: an image of 120 by 80 puts the effect at (60, 40). As a
    // child of the image, it moves along with it.
    effect->setPosition({size.width / 2, size.height / 2});
    image->addChild(effect);
    // The particles stay where they were born, so the ring trails behind the turning emitter.
    if (auto* particles = effect->getChildByName<mv::ParticleSystem>("Particle_1"))
        particles->setPositionType(mv::ParticleSystem::PositionType::FREE);
    if (mv::Timeline* timeline = mv::LayoutReader::createTimeline(kCircleEffectLayout)) {
        timeline->gotoFrameAndPause(0);
        // The timeline moves the node it runs on, so it is attached to the effect before it is
        // told to play.
        effect->runAction(timeline);
        timeline->play("animation0", true);
    }
}

void HomeForm::addSkeletons(mv::Node* panel) {
    // Pointers to the members let one loop fill all three. The assertion below compares only the
    // number of entries, not their order, which must be that of kBackdrops.
    mv::SkeletonAnimation** fields[] = {&m_background, &m_door, &m_house};
    static_assert(std::size(fields) == std::size(kBackdrops));
    for (size_t i = 0; i < std::size(kBackdrops); ++i) {
        const Backdrop& backdrop = kBackdrops[i];
        mv::SkeletonAnimation* skeleton = makeSkeleton(backdrop.files);
        *fields[i] = skeleton;
        // The field stays null for a skeleton that could not be made, and the next one is still
        // tried.
        if (!skeleton)
            continue;
        skeleton->setAnimation(0, backdrop.animation, true);
        skeleton->setPosition({0, 0});
        GTools::layoutScale(skeleton);
        panel->addChild(skeleton, backdrop.z);
    }
    m_title = makeSkeleton(kTitleFiles);
    if (m_title) {
        const mv::Size& window = getWindowSize();
        // "chuxian" plays once and "xunhuan" waits behind it on track 0, then loops. setAnimation
        // has to come first because it replaces what the track holds, the queue included.
        m_title->setAnimation(0, "chuxian", false);
        m_title->addAnimation(0, "xunhuan", true);
        // Half way across and four fifths up: a window of 1280 by 720 gives (640, 576).
        m_title->setPosition({window.width * 0.5f, window.height * 0.8f});
        GTools::layoutScale(m_title);
        panel->addChild(m_title, 3);
    }
}

// "Panel_2" takes the touch and the skeleton only draws the button, so the start still works when
// the skeleton cannot be made.
void HomeForm::bindStartButton(mv::Node* panel) {
    mv::Widget* start = seekWidget(m_root, "Panel_2");
    if (!start)
        return;
    start->addTouchEventListener([this, start](mv::Ref*, mv::TouchEventType type) {
        // Only a touch that ends on the button starts the game; a canceled one does nothing.
        if (type == mv::TouchEventType::Ended)
            onStartReleased(start);
    });
    // Stays off until the delay at the end of this method has run, so a tap made while the screen
    // is still opening does nothing.
    start->setTouchEnabled(false);
    GTools::autoLayoutNode(start, 6, 0);
    m_start = makeSkeleton("start/start");
    if (m_start) {
        m_start->setAnimation(0, "chuxian", false);
        m_start->addAnimation(0, "xunhuan", true);
        // Read after autoLayoutNode has placed the touch area, so that picture and touch area
        // meet. The position is copied without conversion, so both parents must share one space.
        m_start->setPosition(start->getPosition());
        panel->addChild(m_start, 4);
    }
    delayExecute(this, kStartDelay, [start] { start->setTouchEnabled(true); });
}

void HomeForm::onStartReleased(mv::Widget* button) {
    // One switch only, however often the button is pressed while it runs.
    if (m_starting)
        return;
    m_starting = true;
    SoundManage::instance()->playSound(RES_SOUND_START, false, false);
    delayEnableWidget(button, 1.0f);
    if (m_start)
        m_start->setAnimation(0, "start", false);
    // The second lets the start sound and the "start" animation be noticed before the scene goes.
    // The scene of play is built only after it; if that fails, the home screen stays and the error
    // is logged.
    delayExecute(this, 1.0f, [] {
        if (GameScene* play = GameScene::scene())
            mv::Director::getInstance().replaceScene(play);
        else
            mv::logError("HomeForm: the scene of play could not be built");
    });
}

// Exactly one of the two buttons shows, and it shows the present state: the "on" button is visible
// while the sound is on.
void HomeForm::updateSoundButtons() {
    const bool on = SoundManage::instance()->isSoundOn();
    if (m_soundOnButton)
        m_soundOnButton->setVisible(on);
    if (m_soundOffButton)
        m_soundOffButton->setVisible(!on);
}

void HomeForm::onClickSoundOnCallback(mv::Ref* sender, mv::TouchEventType type) {
    if (!isPressReleased(sender, type))
        return;
    // The visible button names the state to leave, so pressing "on" turns the sound off. The
    // buttons are then updated from the sound manager's own setting.
    SoundManage::instance()->setSoundOn(false);
    updateSoundButtons();
}

void HomeForm::onClickSoundOffCallback(mv::Ref* sender, mv::TouchEventType type) {
    if (!isPressReleased(sender, type))
        return;
    SoundManage::instance()->setDefaultScene(0);
    SoundManage::instance()->setSoundOn(true);
    updateSoundButtons();
}

void HomeForm::onClickToParenetsCallback(mv::Ref* sender, mv::TouchEventType type) {
    if (!isPressReleased(sender, type))
        return;
    QelSDK::instance()->showParentsMail();
}
