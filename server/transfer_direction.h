#pragma once

namespace tolvane {

// Which way a file went.
enum class TransferDirection {
  Upload,    // mobile\u2192desktop: a phone's file saved in the received folder
  Download,  // desktop\u2192mobile: a shared file sent to a phone
  LeftOut,   // a file or folder inside a shared folder that its archive leaves out
};

}  // namespace tolvane
