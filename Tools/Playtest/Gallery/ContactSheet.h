#pragma once

#include "Engine/Rendering/Texture.h"

#include <filesystem>
#include <vector>

namespace Playtest {

/// Pictures of one size, laid out in rows from the top left.
class ContactSheet {
public:
    explicit ContactSheet(int columns);

    void Add(Engine::Texture picture) { _pictures.push_back(std::move(picture)); }
    /// Writes `name`.png, or `name`-1.png and so on where one page would be too tall to view. Returns how many.
    int Save(const std::filesystem::path& name) const;

    /// Each square of `factor` pixels a side becomes one.
    static Engine::Texture Shrunk(const Engine::Texture& picture, int factor);

private:
    Engine::Texture Page(std::span<const Engine::Texture> pictures) const;

    int _columns;
    std::vector<Engine::Texture> _pictures;
};

}
