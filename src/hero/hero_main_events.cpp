// The animation events that time the hero's attacks.
#include "hero/hero_main.h"
#include "platform/animation/animator.h"

namespace ember {

// The events live in the clips (assets/models/hero/moves/); this makes sure that the hero answers every one of them.
void Hero_Main::AddEventAnimationClip() {
    AnimatorControl->AnswersAllEvents();
}

// Ties the names used in the clips to the methods that answer them. A name has to match the clip's
// spelling exactly, so renaming a method is harmless but changing a string here cuts the event
// off. A new event in a clip needs a line here too.
void Hero_Main::BindEventHandlers() {
    Handle("Enable_Coll_NormalAttack", &Hero_Main::Enable_Coll_NormalAttack);
    Handle("Disable_Coll_NormalAttack", &Hero_Main::Disable_Coll_NormalAttack);
    // Disable_Coll_Charging has no event, so a clip can switch this collider on but not off.
    Handle("Enable_Coll_Charging", &Hero_Main::Enable_Coll_Charging);
    Handle("Enable_Coll_NormalAttack_2Hand", &Hero_Main::Enable_Coll_NormalAttack_2Hand);
    Handle("Disable_Coll_NormalAttack_2Hand", &Hero_Main::Disable_Coll_NormalAttack_2Hand);
    Handle("Enable_Coll_Skill01", &Hero_Main::Enable_Coll_Skill01);
    Handle("Disable_Coll_Skill01", &Hero_Main::Disable_Coll_Skill01);
    Handle("Enable_Coll_Magnet", &Hero_Main::Enable_Coll_Magnet);
    Handle("Disable_Coll_Magnet", &Hero_Main::Disable_Coll_Magnet);
    Handle("Enable_Coll_Skill02", &Hero_Main::Enable_Coll_Skill02);
    Handle("Disable_Coll_Skill02", &Hero_Main::Disable_Coll_Skill02);
    // The special shots are not bound. These three handlers look at the worn set at the moment of
    // firing and pass the shot on, so the same clips serve both kinds of bullet.
    Handle("RightShot", &Hero_Main::RightShot);
    Handle("LeftShot", &Hero_Main::LeftShot);
    Handle("HeavyGunShot", &Hero_Main::HeavyGunShot);
    Handle("Enable_CollSliding", &Hero_Main::Enable_CollSliding);
    Handle("Disable_CollSliding", &Hero_Main::Disable_CollSliding);
    Handle("Enable_CollWindmill", &Hero_Main::Enable_CollWindmill);
    Handle("Disable_CollWindmill", &Hero_Main::Disable_CollWindmill);
    Handle("Jump", &Hero_Main::Jump);
    Handle("RightDiagonalShot", &Hero_Main::RightDiagonalShot);
    Handle("LeftDiagonalShot", &Hero_Main::LeftDiagonalShot);
    Handle("FinishShot", &Hero_Main::FinishShot);
    // AddForce is reached under this name; its own name is not bound.
    Handle("AddOnlyForce", &Hero_Main::AddOnlyForce);
    Handle("HeavyGunJumpShot", &Hero_Main::HeavyGunJumpShot);
    Handle("NansaShot", &Hero_Main::NansaShot);
    Handle("RotateNansa", &Hero_Main::RotateNansa);
    Handle("HevygunNansa", &Hero_Main::HevygunNansa);
    // Only the plain name is bound here and for Hydra, so a clip cannot call SpecialTurret or
    // SpecialHydra by name.
    Handle("Turret", &Hero_Main::Turret);
    Handle("FireBall", &Hero_Main::FireBall);
    Handle("FrostBall", &Hero_Main::FrostBall);
    Handle("FrostShot", &Hero_Main::FrostShot);
    // FireBird and IceBird are separate events, as are Orb_Fire and Orb_Ice, so the clip settles
    // which of the two is cast.
    Handle("FireBird", &Hero_Main::FireBird);
    Handle("IceBird", &Hero_Main::IceBird);
    Handle("Hydra", &Hero_Main::Hydra);
    Handle("Orb_Fire", &Hero_Main::Orb_Fire);
    Handle("Orb_Ice", &Hero_Main::Orb_Ice);
}

}  // namespace ember
