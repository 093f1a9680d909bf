#include "dayset/dayset.h"

int main() {
  return tess::DaysetMain();
}
