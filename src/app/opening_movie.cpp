// Least stand-in for the opening movie.
#include "app/opening_movie.h"

COpeningMovie g_openingMovie;
