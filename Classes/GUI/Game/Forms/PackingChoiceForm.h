#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"

class PackingChoice;
namespace mv {
class ListView;
class Ref;
enum class ScrollEventType;
}  // namespace mv

// The box, ribbon and garland choices (windows 17, 19, 20) are one pattern, held here; each
// screen adds its table, its preview and its selection animation.
//
// A horizontal list shows one cell per record of the screen's table, in table order, beside a
// preview of the box ("Panel_Box" and its part images "Img_Part<n>"). A cell's tag is its
// record's place in the table. A free record (IsLock 0) is granted when the list is built, so it
// never shows a lock; a record locked for a video (IsLock 1) shows the video badge, and a tap
// offers the video under the record's Key; once watched, the record is unlocked for good, its
// picture shows in the obtained popup and tapping that away selects it. Tapping an unlocked cell
// plays the screen's animation on the preview, which puts the record's pictures on it and stores
// its id in Player. "Btn_Finish" pulses from the start (dead for its first 0.5 s) and moves on;
// nothing has to be chosen. There is no idle hint.
//
// `step=` reads "chosen:<id>,locked:<ids>": the id stored by a tap on this screen (0 before any)
// and the ids whose cells show the lock, joined by dots ("-" for none).
class PackingChoiceForm : public StepForm {
public:
    // How a record stands in the list.
    enum class Lock {
        Free,    // IsLock 0: granted when the list is built
        Owned,   // unlocked (by a video, or granted)
        Video,   // IsLock 1 and not yet unlocked: a tap offers the video
        Closed,  // any other IsLock, not unlocked: a tap only sounds
    };
    // The record's lock against the saved keys; nothing is granted here.
    static Lock lockOf(const PackingChoice& record);
    // Whether its cell shows the lock badge.
    static bool isLocked(const PackingChoice& record);

    ~PackingChoiceForm() override;
    bool init() override;
    void finishVideoWatch(const std::string& placement) override;

    // The screen's table, in list order.
    virtual std::vector<const PackingChoice*> records() const = 0;
    mv::ListView* getList() const { return m_list; }
    // The cell icon ("Img_Icon") and the lock badge ("Img_Lock") of list place i; null past the end.
    mv::Widget* getCellIcon(size_t index) const;
    mv::Node* getCellLock(size_t index) const;
    int getChosenIndex() const { return m_chosenIndex; }
    // The id a tap on this screen stored, 0 before any.
    int getChosenID() const { return m_chosenID; }
    // The click handler of every cell icon.
    void onClickedItem(mv::Widget* icon);

protected:
    PackingChoiceForm(WINDOW_ID id, int nextWindow, const char* layoutFile);

    // ---- what each screen adds
    // The record whose Key is `key` (exact match), or null.
    virtual const PackingChoice* findByKey(const std::string& key) const = 0;
    // The part image numbers the screen uses (1 to 6 and its own).
    virtual std::vector<int> partNumbers() const = 0;
    // Places "Panel_Box"; the default centres it horizontally.
    virtual void placeBoxPanel(mv::Node* panel);
    // Fills the preview once the list is built (the box screen keeps the layout's pictures).
    virtual void preparePreview() {}
    // The last touch of building: the panel's squash and a voice, as the screen has them.
    virtual void finishBuilding() = 0;
    // Whether a tap on a cell first stops the voice still playing.
    virtual bool stopsSoundOnTap() const = 0;
    virtual int unlockedTapSound() const = 0;
    // The selection animation of the record at list place `index`; somewhere in it the record's
    // pictures go on the preview and its id into Player (then `chosen(id)`).
    virtual void playSelection(size_t index) = 0;

    // The part image "Img_Part<n>" of the layout, null when the screen does not use it or the
    // layout lacks it.
    mv::Node* part(int n) const;
    mv::Node* getBoxPanel() const { return m_boxPanel; }
    // A selection stored `id`.
    void chosen(int id) { m_chosenID = id; }
    // The record at list place `index`, or null.
    const PackingChoice* recordAt(size_t index) const;
    // The chosen box's body, folded flaps and lid on parts 1, 2, 3 and 6 (the ribbon and garland
    // previews).
    void showChosenBoxClosed();

    void onScheduleGuid() override {}
    std::string stepProgress() const override;

private:
    static constexpr int kMaxPart = 11;

    void createUI();
    void createItemLists();
    void refreshLock();
    void onTouchItemScrollCallback(mv::Ref* sender, mv::ScrollEventType type);

    const char* m_layoutFile;
    mv::Node* m_boxPanel = nullptr;
    mv::ListView* m_list = nullptr;
    mv::Node* m_leftArrow = nullptr;
    mv::Node* m_rightArrow = nullptr;
    std::array<mv::Node*, kMaxPart + 1> m_parts{};
    int m_chosenIndex = 0;
    int m_chosenID = 0;
    mv::Widget* m_lastCell = nullptr;
};
