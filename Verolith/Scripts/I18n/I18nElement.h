/*
 * A component that registers with I18nManager on waking, so that language changes reach its Text.
 */
#pragma once

#include "Verolith/Scripts/Abstracts/BaseManager.h"

#include <string>

namespace Tavrenn::Verolith {

/// Keeps the Text of its object translated.
class I18nElement final : public BaseManager {
public:
    void Describe(Fields& fields) override;

    // Needs the Text that Awake looks up.
    void Refresh();

private:
    void Awake() override;
    void OnDestroyNotQuitting() override;

    std::string _key;
    Ref<Text> _text;
};

}
