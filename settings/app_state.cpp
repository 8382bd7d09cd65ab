/*
 * app() builds the shared state once, on its first call, from the fresh-install settings;
 * documentValues falls back to defaults when no document is open.
 */
#include "settings/app_state.h"

AppState& app() {
  static AppState state = [] {
    AppState s;
    s.settings = freshInstallSettings();
    return s;
  }();
  return state;
}

DocumentValues documentValues() {
  const AppState& a = app();
  if (a.document && a.valuesOfDocument) return a.valuesOfDocument(*a.document);
  DocumentValues v;
  v.sourcePressure = a.currentSourcePressure;
  return v;
}
