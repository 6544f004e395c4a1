#pragma once

#include "Engine/Scene/Template.h"
#include "Verolith/Scripts/Abstracts/BaseManager.h"

#include <optional>

namespace Engine {
class Canvas;
}

namespace Tavrenn::Verolith {

class LangSelector;
class SettingsDebugWindow;

/// The layer's own settings panel: language, data privacy, and a version line on which a double tap opens the
/// debug window.
class SettingManager final : public BaseManager {
public:
    void Describe(Fields& fields) override;

    /// With the language list closed.
    void Show();
    void UpdateCanvasScaler();
    SettingsDebugWindow& DebugWindow() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void InitLanguages();
    void ShowCurrentFlag();
    void OnVersionClicked();

    Ref<Canvas> _canvas;
    Ref<SceneObject> _content;
    Ref<Button> _bClose;
    Ref<Button> _bCloseBlackBG;
    Ref<Button> _bDataPrivacy;
    Ref<SceneObject> _panelBts;
    Ref<Button> _bLang;
    Ref<Image> _langFlag;
    Ref<SceneObject> _langsWindow;
    Ref<SceneObject> _langsContent;
    Ref<LangSelector> _firstLangSelector; ///< English; the others are made from the template.
    Template<LangSelector> _langSelectorTemplate;
    Ref<Text> _tVersion;
    Ref<Button> _bVersion;
    Ref<SettingsDebugWindow> _debugWindow;
    std::optional<double> _versionLastClick; ///< On the unscaled clock.
};

}
