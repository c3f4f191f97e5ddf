// Licence viewer.
//
// Shows: LicenceText, 21 lines a page on rows 2 to 22 from column 0, no
// prompt. Keys: space the next page (and out after the last), Enter 20 lines
// back from the end of the page shown, any other key out. Reads LicenceText;
// leaves the screen to its caller, which redraws what it needs.
#include "help/licence_viewer.h"

#include "help/licence_text.h"

Pager licencePager() {
  return Pager{
      .entryCount = LicenceLineCount,
      .lines = LicenceText,
      .drawEntry = nullptr,
      .header = {},
      .slots = oneColumn(LicenceFirstRow, LicencePageLines, 0),
      .backCount = LicenceStepBack,
      .keys = PagerKeys::Licence,
      .references = nullptr,
  };
}

void showLicence() { runPager(licencePager()); }
