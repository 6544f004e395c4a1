/*
 * Plays a dialogue in a window, one line at a time, and closes the window after the last.
 * ShowDialogue keeps the dialogue in a member, and ShowLine reads the line from there, so ShowLine
 * works only for indexes of the dialogue last given. Sound, text, portrait and panel start
 * together for each line, and the wait for the player follows.
 */
#include "Game/Scripts/Gameplay/Story/DialogueWindow.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/UserInterface/UIImage.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

constexpr float ShortestLineSeconds = 0.5f;

bool PlayerAsksToGoOn()
{
    const Input& input = Service<Input>();
    return input.PrimaryDown() || input.KeyDown(EKey::Space);
}

}

void DialogueLine::Describe(Fields& fields)
{
    fields.Required("icon", Icon);
    fields.Key("text", Text, "text");
}

void DialogueInfo::Describe(Fields& fields)
{
    fields.Data("lines", Lines);
}

void DialogueWindow::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Inject(_soundPlayer);
    fields.Required("text", _text);
    fields.Required("icon", _icon);
    fields.Required("dialoguePanelBase", _dialoguePanelBase);
}

Task<> DialogueWindow::ShowDialogue(DialogueInfo dialogue, std::function<bool()> cancel)
{
    _dialogue = std::move(dialogue);
    Show().Detach();

    for (_currentLine = 0; _currentLine < std::ssize(_dialogue.Lines); ++_currentLine) {
        _soundPlayer->PlaySound("ui_dialogue_appear", _currentLine, 1, ESoundSource::Gameplay);
        ShowLine(_currentLine);
        // Input is not looked at during this time, so the press that ended one line cannot end the
        // next as well. It also holds while cancel is true: three lines then still take at least
        // 1.5 seconds.
        co_await Delay(ShortestLineSeconds);
        co_await WaitUntil([&cancel] { return PlayerAsksToGoOn() || cancel(); });
    }

    _soundPlayer->PlaySound("ui_dialogue_click", ESoundSource::Gameplay);
    _dialoguePanelBase->Hide().Detach();
    co_await _icon->Hide();
    co_await Hide();
}

void DialogueWindow::ShowLine(int line)
{
    // An index outside the dialogue throws here, before anything on the screen changes.
    const DialogueLine& spoken = _dialogue.Lines.at(line);
    _text->SetText(spoken.Text);
    _text->CancelTextAnimation();
    _text->PlayAppearAnimation();
    _icon->SetSprite(spoken.Icon);
    _icon->Show().Detach();
    _dialoguePanelBase->Show().Detach();
}

}
