/*
 * Breaks layout files on purpose and checks that a form which cannot build itself leaves the stage
 * and does not hold on to the back key. AssetOverride swaps the global file access for one that
 * hides or replaces named files, and puts a plain one back when it goes out of scope. LayoutProbe
 * is a form that builds from a layout either in init or on entering. The tests break the real
 * message box and the probe's layout, run two frames, and then see who answers the back key.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/Form.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIManager.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/LogCapture.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Scene.h"

namespace {

// While it lives, the named assets read as missing (nullopt) or with other contents; every other
// file reads as usual.
class AssetOverride {
public:
    // The roots, search paths and writable path are copied over so that all other files are still
    // found in the same places. They are read before setInstance, which replaces the object that
    // current refers to.
    explicit AssetOverride(std::map<std::string, std::optional<std::string>> files) {
        mv::FileUtils& current = mv::FileUtils::getInstance();
        auto replaced = std::make_unique<Files>(std::move(files));
        replaced->setAssetRoots(current.getAssetRoots());
        replaced->setSearchPaths(current.getSearchPaths());
        replaced->setWritablePath(current.getWritablePath());
        mv::FileUtils::setInstance(std::move(replaced));
        // A layout already read would otherwise come from the cache, and the override would have
        // no effect on it.
        mv::LayoutReader::purgeCache();
    }
    // Installs a new plain FileUtils with the settings in force at this moment, not the object
    // that was there before. The cache is emptied again so that nothing read during the override
    // lives on.
    ~AssetOverride() {
        mv::FileUtils& current = mv::FileUtils::getInstance();
        auto plain = std::make_unique<mv::FileUtils>();
        plain->setAssetRoots(current.getAssetRoots());
        plain->setSearchPaths(current.getSearchPaths());
        plain->setWritablePath(current.getWritablePath());
        mv::FileUtils::setInstance(std::move(plain));
        mv::LayoutReader::purgeCache();
    }
    // A copy would put the plain file access back a second time, at its own end of life, so
    // copying is ruled out.
    AssetOverride(const AssetOverride&) = delete;
    AssetOverride& operator=(const AssetOverride&) = delete;

private:
    class Files : public mv::FileUtils {
    public:
        explicit Files(std::map<std::string, std::optional<std::string>> files) : m_files(std::move(files)) {}

    protected:
        // Answers in step with readFile: a name mapped to nullopt does not exist, one with
        // contents exists even if no such file is on disk.
        bool fileExists(const std::string& fullPath) const override {
            const auto* file = find(fullPath);
            return file ? file->has_value() : mv::FileUtils::fileExists(fullPath);
        }
        ReadOutcome readFile(const std::string& fullPath, std::string& out) const override {
            const auto* file = find(fullPath);
            if (!file)
                return mv::FileUtils::readFile(fullPath, out);
            if (!file->has_value())
                return ReadOutcome::Missing;
            // The first star follows the pointer from find, the second opens the optional, which
            // holds a value at this point.
            out = **file;
            return ReadOutcome::Read;
        }

    private:
        // Null means the file is not overridden; a pointer to an empty optional means it is to
        // read as missing. Names match whole path parts from the end: "ui/UI_MessageBox.json"
        // matches "/data/ui/UI_MessageBox.json" but not "/data/myui/UI_MessageBox.json".
        const std::optional<std::string>* find(const std::string& fullPath) const {
            for (const auto& [name, contents] : m_files) {
                if (fullPath.size() > name.size() && fullPath.ends_with("/" + name))
                    return &contents;
            }
            return nullptr;
        }
        std::map<std::string, std::optional<std::string>> m_files;
    };
};

// A popup that builds itself from a layout when it enters the stage (the way the message box does)
// or in init.
class LayoutProbe : public Form {
public:
    // With buildOnEnter false the layout is loaded inside init, when the form has no parent yet to
    // be removed from. That is the harder case for a form that has to give up.
    static LayoutProbe* make(const std::string& layout, bool buildOnEnter) {
        auto* form = new LayoutProbe(layout, buildOnEnter);
        form->init();
        form->autorelease();
        return form;
    }
    bool init() override {
        if (!Form::init())
            return false;
        if (!m_buildOnEnter)
            build();
        return true;
    }
    void onEnter() override {
        Form::onEnter();
        if (m_buildOnEnter)
            build();
    }

private:
    LayoutProbe(std::string layout, bool buildOnEnter)
        : Form(WINDOW_UNLOCK_ITEM), m_layout(std::move(layout)), m_buildOnEnter(buildOnEnter) {}
    // A null root adds nothing, so after a failed load the probe itself has no content and does
    // nothing more about it.
    void build() {
        if (mv::Node* root = loadLayout(m_layout))
            addChild(root);
    }
    std::string m_layout;
    bool m_buildOnEnter;
};

// Three ways to be broken: missing, cut off in the middle of the JSON, and not text at all. The
// last one gives its length explicitly: 12 characters and the closing zero of the literal make 13.
const std::map<std::string, std::optional<std::string>> kBrokenMessageBoxes[] = {
    {{"ui/UI_MessageBox.json", std::nullopt}},
    {{"ui/UI_MessageBox.json", std::string("{\"root\": [")}},
    {{"ui/UI_MessageBox.json", std::string("\x89PNG noise\x01\x02", 13)}},
};

class FormBuildFailureTest : public ScreenTest {};

TEST_F(FormBuildFailureTest, WithTheMessageBoxBrokenTheBackKeyInTheHallKeepsWorking) {
    startGameScene();
    for (const auto& broken : kBrokenMessageBoxes) {
        // Lives for one round, so each kind of damage is undone before the next begins.
        AssetOverride files(broken);
        mv::test::LogCapture log;
        // The second press is the real test: an empty dialog left behind by the first would sit on
        // top and take the key.
        for (int press = 0; press < 2; ++press) {
            m_driver.pressBack();
            m_driver.step(2);
            EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ALERT_DIALOG), nullptr)
                << "press " << press << ": no empty dialog stays behind";
        }
        EXPECT_EQ(log.count({"window 2", "UI_MessageBox", "cannot build itself"}), 2)
            << "each back key reaches the hall, which asks again";
    }
    // With the layout whole again the same key asks its question.
    m_driver.pressBack();
    // Gives the message box time to appear before its button is looked for.
    m_driver.runFor(0.3f);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ALERT_DIALOG), nullptr);
    EXPECT_NE(findShown("Btn_Yes"), nullptr);
}

TEST_F(FormBuildFailureTest, APopupThatCannotBuildIsNeverShownWhenEverItBuilds) {
    startGameScene();
    AssetOverride files({{"ui/UI_Missing.json", std::nullopt}});
    countNotification("ENotify_Finish_GoBackMenu");
    // Each round tries one moment of building with both ways onto the stage: show(), and a plain
    // addChild to the hall's form.
    for (bool onEnter : {false, true}) {
        SCOPED_TRACE(onEnter ? "built on entering" : "built in init");
        LayoutProbe* shownOverScene = LayoutProbe::make("ui/UI_Missing.csb", onEnter);
        shownOverScene->show();
        LayoutProbe* overForm = LayoutProbe::make("ui/UI_Missing.csb", onEnter);
        GameScene::running()->getNavForm()->addChild(overForm, 1);
        // The forms may be freed during these frames, so the two pointers are not used again; the
        // manager is asked by window id instead.
        m_driver.step(2);
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_UNLOCK_ITEM), nullptr) << "both left and were freed";
        // The count runs on over both rounds, so only its growth by one is checked.
        const int before = notificationCount("ENotify_Finish_GoBackMenu");
        m_driver.pressBack();
        EXPECT_EQ(notificationCount("ENotify_Finish_GoBackMenu"), before + 1)
            << "the hall takes the back key";
        m_driver.step(2);
        // The hall may answer the key with its own question. Left open, it would take the back key
        // in the next round.
        if (Form* question = UIManager::instance()->findForm(WINDOW_ALERT_DIALOG))
            question->removeFromParent();
    }
}

}  // namespace
