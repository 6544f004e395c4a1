#pragma once

#include "Engine/Scene/Component.h"
#include "Verolith/Scripts/Verolith.h"

#include <functional>
#include <string>

namespace Tavrenn::Verolith {

/// A flag in the language list.
class LangSelector final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A tap sets the language and then calls `onChoose`.
    void Init(std::string lang, std::function<void()> onChoose);
    const std::string& Lang() const { return _lang; }

private:
    Ref<Button> _bLang;
    Ref<Image> _icon;
    std::string _lang;
};

}
