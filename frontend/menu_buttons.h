#pragma once
#include "base/game.h"

namespace zeppik {

// The five main-menu buttons, one class constructed with its row: obj_OnePlayer
// ("Campaign"), obj_TwoPlayer, obj_Skirmish, obj_Options and obj_Credits. A press, once the
// 10-frame countdown has run out and the title word has faded in, writes the row's mode and
// screen flags and closes the main menu.
class MenuButton final : public GameObject {
public:
    enum Row { Campaign, TwoPlayer, Skirmish, Options, Credits, kRows };
    static rt::KindId kindOf(Row row);

    explicit MenuButton(Row row) : GameObject(kindOf(row)), row_(row) {}
    void onCreate() override;
    void onStep() override;
    void onHeld() override;
    void traceFields(rt::FieldList& out) const override;

    Row row() const { return row_; }
    int timer{};  // frames before a press counts

private:
    Row row_;
};

}  // namespace zeppik
