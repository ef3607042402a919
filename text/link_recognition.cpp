#include "text/link_recognition.h"
