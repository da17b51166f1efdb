// The blur copy of an effect's owner, shared by the after-image scripts.
#pragma once

class CCharacterCopy;
class CQelEffect;

// A blur copy of the owner handed to the world; null unless the owner is a character.
CCharacterCopy* MakeBlurCopy(CQelEffect& effect);
