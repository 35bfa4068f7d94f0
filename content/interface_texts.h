// The interface text table: long-lived, holding the labels and messages of
// one language; elements read a text each time they show it.
#pragma once
#include <map>
#include <string>

#include "core/game.h"

namespace kv {

// The interface text table.
class InterfaceTextTable : public Obj {
public:
    KV_KIND("obj_idioma")
    void create() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;
    // The text of a key in the table's language; "" for an unknown key.
    const std::string& text(const std::string& key) const;
    int language() const { return language_; }

    static constexpr int kApplyLanguage = 7;

private:
    std::map<std::string, std::string> texts_;
    int language_ = -1;
};

// The interface text of a key as the table holds it now.
const std::string& interfaceText(const Game& game, const std::string& key);

}  // namespace kv
