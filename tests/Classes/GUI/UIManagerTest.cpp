/*
 * Checks that UIManager knows a form from its construction to its destruction, using bare forms
 * that are never shown. No test registers a form itself, so the RefPtr scopes decide what the
 * registry holds. The registry is shared between tests, which is why each one lets go of its
 * forms.
 */
#include "GUI/UIManager.h"

#include <gtest/gtest.h>

#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

namespace {

class PlainForm : public Form {
public:
    explicit PlainForm(WINDOW_ID id) : Form(id) {}
};

mv::RefPtr<PlainForm> makeForm(int id) {
    auto* form = new PlainForm(static_cast<WINDOW_ID>(id));
    mv::RefPtr<PlainForm> held(form);
    // Drops the reference that came with new, leaving held as the only owner. Releasing before
    // held exists would destroy the form.
    form->release();
    return held;
}

TEST(UIManagerTest, AFormIsFoundByItsIdForItsWholeLife) {
    UIManager* registry = UIManager::instance();
    EXPECT_EQ(registry->findForm(WINDOW_PHOTO), nullptr);
    {
        mv::RefPtr<PlainForm> photo = makeForm(WINDOW_PHOTO);
        EXPECT_EQ(registry->findForm(WINDOW_PHOTO), photo.get());
    }
    EXPECT_EQ(registry->findForm(WINDOW_PHOTO), nullptr);
}

TEST(UIManagerTest, TheYoungerFormOfAnIdSurvivesTheOlderOnesDeath) {
    UIManager* registry = UIManager::instance();
    mv::RefPtr<PlainForm> closing = makeForm(WINDOW_ALERT_DIALOG);
    mv::RefPtr<PlainForm> opening = makeForm(WINDOW_ALERT_DIALOG);
    EXPECT_EQ(registry->findForm(WINDOW_ALERT_DIALOG), opening.get());
    closing.reset();
    // The older form's death must not empty an entry that the younger one has taken over.
    EXPECT_EQ(registry->findForm(WINDOW_ALERT_DIALOG), opening.get());
    opening.reset();
    EXPECT_EQ(registry->findForm(WINDOW_ALERT_DIALOG), nullptr);
}

TEST(UIManagerTest, IdsOutsideTheTableAreIgnored) {
    UIManager* registry = UIManager::instance();
    for (int id : {-1, -7, 53, 1000}) {
        SCOPED_TRACE(id);
        mv::RefPtr<PlainForm> stray = makeForm(id);
        EXPECT_EQ(registry->findForm(static_cast<WINDOW_ID>(id)), nullptr);
        registry->releaseForm(static_cast<WINDOW_ID>(id));
    }
    // Shows that no stray id ended up in a valid entry, which also needs no other form to be
    // alive.
    for (int id = 0; id < kWindowIdCount; ++id)
        EXPECT_EQ(registry->findForm(static_cast<WINDOW_ID>(id)), nullptr) << id;
}

}  // namespace
