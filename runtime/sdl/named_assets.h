#pragma once
#include <string>
#include <vector>

#include "runtime/program.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/sound_table.h"
#include "runtime/sprite.h"

namespace rt::sdl {

// Holds what a program names against the tables loaded from assetsDir. Throws
// std::runtime_error with one line naming the first table that lacks a name and every name
// it lacks, in name order: "DIR/sounds/sounds.txt lacks snd_Beep, snd_Lazer"; the sprites
// are the manifests' ("the manifests in DIR/sprites lack spr_TriShield").
void checkNamedAssets(const AssetNames& named, const std::string& assetsDir, const SpriteSet& sprites,
                      const std::vector<FontSpec>& fonts, const std::vector<SoundSpec>& sounds);

}  // namespace rt::sdl
