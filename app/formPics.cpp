/*
 * Builds the hidden picture store: one Picture per kPictureSlots row, laid side by side, named
 * after its slot and filled from its resource. slot() finds a control by name through the same
 * table, so slots_ and the table share their indices.
 */
#include "app/formPics.h"

TfrmImages* frmImages = nullptr;

using zakresomat::app::kPictureSlots;
using zakresomat::widgets::Picture;

namespace {

// Each slot sits in its own column of the store, as laid out; the place
// matters to nobody since the store is never shown.
constexpr int kSlotSize = 89;

}  // namespace

TfrmImages::TfrmImages(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmImages"));
  setWindowTitle(QStringLiteral("frmImages"));
  for (std::size_t i = 0; i < kPictureSlots.size(); ++i) {
    const auto& row = kPictureSlots[i];
    auto* picture = new Picture(this);
    picture->setObjectName(QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
    picture->setGeometry(int(i) * kSlotSize, 0, kSlotSize, kSlotSize);
    picture->setResource(QString::fromUtf8(row.resource.data(), qsizetype(row.resource.size())));
    // Index i of slots_ is row i of kPictureSlots; slot() depends on it.
    slots_[i] = picture;
  }
  // The named members follow the table's order: moving a row means moving its line here too.
  img01_01 = slots_[0];
  img01_02 = slots_[1];
  img03 = slots_[2];
  img01_04 = slots_[3];
  img05 = slots_[4];
  img06 = slots_[5];
  img07 = slots_[6];
  img08 = slots_[7];
  img02_01 = slots_[8];
  img02_02 = slots_[9];
  img02_04 = slots_[10];
  resize(int(kPictureSlots.size()) * kSlotSize, kSlotSize);
}

const Picture* TfrmImages::slot(std::string_view name) const {
  for (std::size_t i = 0; i < kPictureSlots.size(); ++i) {
    if (kPictureSlots[i].name == name) {
      return slots_[i];
    }
  }
  return nullptr;
}
