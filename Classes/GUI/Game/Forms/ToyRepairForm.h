#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

class ItemWidget;
class Toy;
namespace mv {
class DrawNode;
class RenderTexture;
class SkeletonAnimation;
class Sprite;
}  // namespace mv

// The repair layer (window 45) that the toy corner lays over itself for one broken toy. The toy
// flies from the shelf to the middle of the window, a tray of tools slides in, and the child mends
// it by the toy's "Type": 0 three stitches with the needle, 1 rubbing the dirt off with a cloth
// until less than a tenth is left, 2 three missing pieces dragged back into place. Then the toy
// flies back and the owner's callback hears true. The close button gives up: the callback hears
// false once and the owner removes the layer, the toy still broken.
class ToyRepairForm : public Form {
public:
    using Callback = std::function<void(bool success)>;

    // Null when the layer cannot be made; the layer builds itself when it enters the stage.
    static ToyRepairForm* create(const mv::Vec2& originInWorld, int toyId);
    ~ToyRepairForm() override;

    using Form::init;
    bool init(const mv::Vec2& originInWorld, int toyId);
    void onEnter() override;

    virtual int getToyID() const { return m_toyId; }
    virtual void setToyID(int id) { m_toyId = id; }
    virtual const mv::Vec2& getOrginPos() const { return m_origin; }
    virtual void setOrginPos(const mv::Vec2& origin) { m_origin = origin; }
    virtual const Callback& getCallBack() const { return m_callback; }
    virtual void setCallBack(Callback callback) { m_callback = std::move(callback); }

    void canelOperation(mv::Ref* sender);
    void finishModuleWork(bool success);
    bool checkRagCleanFinish();
    bool checkChipsRepairFinish() const;
    // What the repair has reached: stitches sewn, the dirt left in percent, or chips in place.
    std::string progressText() const;

protected:
    ToyRepairForm();

private:
    void createUI();
    void prepareRepaireWidget();
    void prepareToolsItem();
    void onTouchNeedle(mv::TouchEventType type);
    void onStitchDone();
    void onTouchRag(mv::TouchEventType type);
    void onChipTrigger(ItemWidget* chip);
    void finishRepaireLayer();
    void report(bool success);
    void showSewingStepGuide();
    void showCleaningStepGuide();
    void showChipsStepGuide();
    void cancelGuide();
    mv::Widget* repairChild(const std::string& name) const;

    int m_toyId = 0;
    mv::Vec2 m_origin;
    Callback m_callback;
    mv::Node* m_root = nullptr;
    mv::Widget* m_gamePanel = nullptr;
    mv::Widget* m_toolsPanel = nullptr;
    const Toy* m_toy = nullptr;
    mv::Node* m_repairNode = nullptr;
    mv::Node* m_repairPart = nullptr;
    mv::Widget* m_tray = nullptr;
    mv::Widget* m_needle = nullptr;
    mv::Widget* m_trayDot1 = nullptr;
    mv::Widget* m_trayDot2 = nullptr;
    mv::Widget* m_rag = nullptr;
    mv::Widget* m_rubPoint = nullptr;
    mv::SkeletonAnimation* m_stitch = nullptr;
    mv::RefPtr<mv::DrawNode> m_eraser;
    mv::RenderTexture* m_dirt = nullptr;
    // Kept only to measure and draw the dirt; never on stage.
    mv::RefPtr<mv::Sprite> m_dirtSprite;
    std::vector<mv::Widget*> m_chipMasks;
    std::vector<mv::Widget*> m_chips;
    std::vector<ItemWidget*> m_chipWidgets;
    int m_stitches = 0;
    bool m_success = false;
    bool m_rubSoundPause = false;
    bool m_reported = false;
    float m_dirtLeft = 1.0f;
};
