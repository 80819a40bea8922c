#include <gtest/gtest.h>

#include "narrative/DialogLine.h"
