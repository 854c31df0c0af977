/*
 * Gathers the names held in the game's own tables into one fresh list on each call.
 */
#include "base/assets_named.h"

#include "base/fonts.h"
#include "base/kinds.h"
#include "base/sounds.h"
#include "runtime/effects.h"

namespace zeppik {

rt::AssetNames assetsNamed() {
    rt::AssetNames named;
    // Shared sprites repeat: spr_MenuButton goes in five times, once for each button row.
    for (const KindInfo& k : kindTable()) named.sprites.insert(named.sprites.end(), k.sprites.begin(), k.sprites.end());
    named.sprites.insert(named.sprites.end(), rt::kParticleSprites.begin(), rt::kParticleSprites.end());
    for (const SoundInfo& s : kSounds) named.sounds.emplace_back(s.name);
    named.fonts.assign(kFonts.begin(), kFonts.end());
    return named;
}

}  // namespace zeppik
