// Least stand-in for the skeletal animation bank.
#include "res/granny_anim_bank.h"

CGrannyAnimBank g_grannyAnimBank;
