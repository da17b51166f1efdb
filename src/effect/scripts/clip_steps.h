// The clip steps many scripts end with, and the cloak two scripts share.
#pragma once

class CQelEffect;

// The effect's clip stepped at its usual height: false once the clip has played out.
bool PlayClip(CQelEffect& effect);
// The clip stepped higher over the owner; the effect runs to its duration whatever the clip does.
bool StepClipAbove(CQelEffect& effect);
// The owner faded to a shade, with the cloak's wave on the first frame.
bool ProcessCloaking(CQelEffect& effect);
