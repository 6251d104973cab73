#include "screens/FrontEndHarness.h"

#include "app/Globals.h"
#include "app/TGame.h"
#include "cards/TGameScreen.h"
#include "cards/TPlayer.h"
#include "gfx/TGameImage.h"
#include "players/TPlayerManager.h"
#include "screens/TGameMenu.h"
#include "screens/TOptionsScreen.h"
#include "screens/TTitleScreen.h"
#include "ui/TDialogTextInput.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TMenu.h"
#include "ui/TSlider.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {
std::string KeyName(const std::string& buttonName) {
    std::string key;
    for (unsigned char c : buttonName)
        if (c != ' ') key += static_cast<char>(std::tolower(c));
    return key;
}

// The centre of every button of the menu under prefix + "button.NAME.".
void AddButtonCentres(StateDump::Entries& e, const std::string& prefix, TMenu* menu, bool withState) {
    if (!menu) return;
    menu->ForEach([&](const std::shared_ptr<TButton>& b) {
        const std::string p = prefix + "button." + KeyName(b->name) + ".";
        e.emplace_back(p + "x", DumpValue(static_cast<int>(std::lround(b->x + b->w / 2.0f))));
        e.emplace_back(p + "y", DumpValue(static_cast<int>(std::lround(b->y + b->h / 2.0f))));
        if (!withState) return;
        e.emplace_back(p + "disabled", DumpValue(b->Disabled));
        e.emplace_back(p + "clickable", DumpValue(!b->Disabled || b->ClickDisabled ? 1 : 0));
        e.emplace_back(p + "picture", b->image ? b->image->name : std::string());
    });
}

void AddSlider(StateDump::Entries& e, const std::string& key, const TSlider* s) {
    if (!s) return;
    const std::string p = "options.slider." + key + ".";
    e.emplace_back(p + "left", DumpValue(static_cast<int>(std::lround(s->x + s->Border))));
    e.emplace_back(p + "right", DumpValue(static_cast<int>(std::lround(s->x + s->w - s->Border))));
    e.emplace_back(p + "y", DumpValue(static_cast<int>(std::lround(s->y + s->h / 2.0f))));
}
} // namespace

void AddFrontEndState(StateDump::Entries& e) {
    auto current = Game ? Game->CurrentTScreen : nullptr;
    if (TitleScreen && current == TitleScreen) {
        auto& t = *TitleScreen;
        e.emplace_back("title.prompt", DumpValue(t.EnterName && t.EnterName->Active ? 1 : 0));
        e.emplace_back("title.manager", DumpValue(t.PlayerManager && t.PlayerManager->Active ? 1 : 0));
        e.emplace_back("title.welcome", t.Welcome ? t.Welcome->Text : std::string());
        if (t.PlayerManager && t.PlayerManager->Active && t.PlayerManager->ListBox) {
            auto& list = *t.PlayerManager->ListBox;
            e.emplace_back("title.manager.count", DumpValue(list.Count()));
            for (int i = 0; i < list.Count(); i++) {
                auto line = list.Strings->ValueAtIndex(static_cast<std::size_t>(i));
                e.emplace_back("title.manager.line." + std::to_string(i), line ? *line : std::string());
            }
        }
        AddButtonCentres(e, "title.", t.Menu.get(), false);
    }
    if (OptionsScreen && current == OptionsScreen) {
        auto& o = *OptionsScreen;
        e.emplace_back("options.fullscreen", DumpValue(Game->FullScreen));
        e.emplace_back("options.vsync", DumpValue(Game->VSync));
        e.emplace_back("options.driver", DumpValue(Game->Driver));
        e.emplace_back("options.depth", DumpValue(Game->bit));
        e.emplace_back("options.hints", DumpValue(GameScreen ? GameScreen->Player->SaveData.showHints : 0));
        e.emplace_back("options.sound", DumpValue(o.SoundSlider ? o.SoundSlider->Value : 0));
        e.emplace_back("options.music", DumpValue(o.MusicSlider ? o.MusicSlider->Value : 0));
        AddButtonCentres(e, "options.", o.Menu.get(), true);
        AddSlider(e, "sound", o.SoundSlider.get());
        AddSlider(e, "music", o.MusicSlider.get());
    }
    const bool shown = GameMenu && GameMenu->Active;
    e.emplace_back("menu.active", DumpValue(shown ? 1 : 0));
    e.emplace_back("menu.fading", DumpValue(GameMenu && GameMenu->Fading() ? 1 : 0));
    if (shown) AddButtonCentres(e, "menu.", GameMenu->Menu.get(), false);
}
