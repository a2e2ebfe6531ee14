#pragma once

#include <set>
#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"

class RoleArmature;
namespace mv {
class Node;
class SkeletonAnimation;
class TextAtlas;
class Widget;
}  // namespace mv

// The till (window 22, "ui/UI_Checkout.csb"), the last step of an order. The product is priced
// against the customer's wish and the price shows on the till; the customer steps up and lays out
// four notes and four coins, the till's drawer opens, and the child drags each piece of money into
// its box of the drawer (notes of the first and second kind into boxes 1 and 2, coins into 3 and
// 4; three places a box). With the last piece in, the price is credited to the coins, the till
// shuts and prints a receipt, which the child hands to the customer; the order then ends with the
// well-done popup, the hall and "ENotify_FinishJob", on which the hall grades it.
//
// A place in a box is taken for a piece the moment its flight there starts, so two pieces let go
// together never share one. `price=` is the price; `step=` counts the pieces in the till (0 to 8),
// then reads 9 once the receipt is printed and 10 once it is handed over.
class CheckoutForm : public StepForm {
public:
    // The kinds of money, the tags of the pieces: kind k goes to "Panel_Box_<k + 1>".
    enum MoneyKind : int { kNoteFirst = 0, kNoteSecond = 1, kCoinFirst = 2, kCoinSecond = 3 };
    static constexpr int kPiecesOfEachSort = 4;
    static constexpr int kPlacesPerBox = 3;
    enum Progress : int { kReceiptReady = 9, kReceiptHandedOver = 10 };

    static CheckoutForm* createInst();
    ~CheckoutForm() override;

    bool init() override;
    void reportState(StateFields& fields) const override;

    // The sale price of an order of that score (2 to 6) for a model of that output: 6 twice the
    // output, 5 one and a half times, 4 the output, less eight tenths of it.
    static float priceFor(int score, int output);
    // The till's text of a price: its whole part as "%02d", then ".00" (7.5 reads "07.00").
    static std::string priceText(float price);
    // The price of the order in progress against its customer's wish (0 without a customer).
    float countPrice();

    float getPrice() const { return m_price; }
    const std::vector<mv::Widget*>& getMoneyPieces() const { return m_pieces; }
    int getPiecesInTill() const { return m_landed; }
    bool isPaid() const { return m_paid; }
    mv::Widget* getTicket() const { return m_ticket; }
    // Where a piece of that kind goes, null before the layout.
    mv::Widget* boxOf(int kind) const;

    // The end of the order: the done effect, and 2 s later the well-done popup, whose close returns
    // to the hall and posts "ENotify_FinishJob". The till has no Next button; the handed-over
    // receipt calls this.
    void showResultLayer(mv::Widget* button) override;

protected:
    CheckoutForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    void placeCustomer();
    void refreshPrice();
    void playEnterCashModeAnimation();
    void layOutMoney();
    void layOutPiece(mv::Widget* piece, int kind, float wait, float growTime);
    void onTouchCoinCallback(mv::Widget* piece, mv::TouchEventType type);
    void sendToBox(mv::Widget* piece, mv::Widget* box);
    void onPieceLanded(mv::Widget* piece);
    bool checkFinishCheckout() const;
    void playCloseCheckoutAnimation();
    void onReceiptPrinted();
    void onTouchTicketCallback(mv::TouchEventType type);

    mv::Node* m_root = nullptr;
    mv::Widget* m_container = nullptr;
    mv::Widget* m_heroPanel = nullptr;
    mv::Widget* m_heroTarget = nullptr;
    mv::Widget* m_boxPanel = nullptr;
    mv::Widget* m_ticket = nullptr;
    mv::TextAtlas* m_priceLabel = nullptr;
    mv::SkeletonAnimation* m_till = nullptr;
    RoleArmature* m_customer = nullptr;
    std::vector<mv::Widget*> m_pieces;
    // Pieces on their way into a box, and the places they will take.
    std::set<const mv::Widget*> m_flying;
    std::set<const mv::Widget*> m_claimedPlaces;
    float m_price = 0;
    int m_landed = 0;
    bool m_paid = false;
    bool m_receiptReady = false;
    bool m_handedOver = false;
};
