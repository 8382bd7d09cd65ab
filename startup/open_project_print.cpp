/*
 * Reads the open project from the Application. projectOpenForPrinting needs both app().projectOpen
 * and a document, and otherwise tells the user. printOpenProjectToPdf hands the document, the
 * global print layout and the kept background to printToPdf.
 */
#include "startup/open_project_print.h"

#include <memory>

#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "printing/print_job.h"
#include "printing/print_layout.h"
#include "startup/application.h"

bool projectOpenForPrinting() {
  if (app().projectOpen && application().document) return true;
  platform::tell(platform::trCp("Print", "Aby właczyć opcje wydruku należy otworzyć projekt"),
                 platform::trCp("Print", "Info"), platform::MessageIcon::Information);
  return false;
}

int printOpenProjectToPdf(const std::string& path, int printScale, int dpi) {
  CGraphicPlane* doc = application().document.get();
  if (!doc) return -1;
  const PrintLayout& layout = printLayout();
  PrintRequest request;
  // Example: printScale 0 takes layout.printScale; 3 stays 3.
  request.printScale = printScale >= 1 ? printScale : layout.printScale;
  // The picture read when the project was opened, or the one inserted since.
  const std::shared_ptr<const platform::Image> background = application().background;
  // The local shared_ptr keeps the image alive while printToPdf draws it.
  request.background = background.get();
  return printToPdf(*doc, layout, path, dpi >= 1 ? dpi : kDefaultPdfDpi, request);
}
