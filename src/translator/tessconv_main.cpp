#include "translator/tessconv.h"

int main() {
  return tess::TessconvMain();
}
