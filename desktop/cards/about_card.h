#pragma once

#include <QFrame>

namespace tolvane {

// The about card, under the connect card: gold-framed, a dark header "About Tolvane", the
// one-sentence description, four rows (Developer, Address, Website as a link, Version) and the
// licence block. Its texts are the product settings; nothing in it changes during a run.
// GUI thread only.
class AboutCard : public QFrame {
  Q_OBJECT

 public:
  explicit AboutCard(QWidget* parent = nullptr);

 private:
  void add_header();
  void add_description();
  void add_rows();
  void add_licence();
};

}  // namespace tolvane
