#pragma once

namespace ember {

class CharacterSelect;
class Entity;

// Registers the scenes "Logo" and "CharacterSelect".
void RegisterTitleScenes();

// Their parts.
void AssembleLogoScene(Entity& root);
void AssembleCharacterScene(Entity& root);
// The gate, its lights and the camera, and `HeroNode` on the dais before it.
void AddCharacterStage(Entity& root, CharacterSelect& screen);
// A hero in starting gear on the dais, for choosing the sex.
Entity& AddCandidate(Entity& parent, const char* dressPath);

}  // namespace ember
