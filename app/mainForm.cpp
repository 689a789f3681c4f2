#include "app/mainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinter>
#include <QSaveFile>
#include <QSessionManager>
#include <QStandardPaths>
#include <array>
#include <filesystem>

#include "about/formAbout.h"
#include "app/formMiejsca.h"
#include "app/formNotatka.h"
#include "app/formPics.h"
#include "app/printing.h"
#include "app/recentFiles.h"
#include "calc/compute.h"
#include "calc/locale_separator.h"
#include "plan/formPlan.h"
#include "report/report.h"
#include "settings/formOpcje.h"
#include "sheets/formBrevan.h"
#include "sheets/formMire.h"
#include "sheets/formOrbelXP.h"
#include "sheets/formTarvoDual.h"
#include "sheets/formTarvoMini.h"
#include "sheets/formTarvoXp.h"
#include "sheets/formZelv.h"
#include "sheets/sheets.h"
#include "widgets/accessibility.h"
#include "widgets/errorReport.h"
#include "widgets/fonts.h"
#include "widgets/identity.h"
#include "widgets/screenPlace.h"

TfrmMain* frmMain = nullptr;

using zakresomat::widgets::fromCore;
using zakresomat::widgets::Picture;
using zakresomat::widgets::TextLabel;
namespace app = zakresomat::app;
namespace widgets = zakresomat::widgets;
namespace calc = zakresomat::calc;
namespace sheets = zakresomat::sheets;
namespace report = zakresomat::report;

namespace {

constexpr QSize kClientSize{552, 451};
constexpr QPoint kScreenPlace{174, 64};
const QColor kHoverColour{0, 0, 192};
const QColor kLeaveColour{0, 0, 0};

enum class Face {
  Window,   // the window's font, MS Sans Serif 11 px
  Caption,  // the set captions, MS Sans Serif 11 px named on the label itself
  Command,  // the two commands, Verdana 13 px bold
};

QFont fontOf(Face face) {
  return face == Face::Command ? widgets::verdana(13, true) : widgets::msSansSerif(11);
}

// One label of a set panel, for both panels: set 2's panel repeats set 1's
// places with its own controls.
struct SetLabelRow {
  TextLabel* TfrmMain::*set1;
  TextLabel* TfrmMain::*set2;
  int left, top;
  const char* text1;
  const char* text2;
  Face face;
};

// clang-format off
const std::array<SetLabelRow, 10> kSetLabels{{
    {&TfrmMain::Label1,           &TfrmMain::Label5,           16,  32, "Urządzenie:",              "Urządzenie:",              Face::Caption},
    {&TfrmMain::lblDevice01,      &TfrmMain::lblDevice02,      104, 32, "device 01",                "device 02",                Face::Window},
    {&TfrmMain::Label2,           &TfrmMain::Label7,           16,  56, "Typ kabla:",               "Typ kabla:",               Face::Caption},
    {&TfrmMain::lblCableType01,   &TfrmMain::lblCableType02,   152, 56, "Cable",                    "Cable",                    Face::Window},
    {&TfrmMain::Label3,           &TfrmMain::Label9,           16,  80, "Długość kabla:",           "Długość kabla:",           Face::Caption},
    {&TfrmMain::lblCableLenght01, &TfrmMain::lblCableLenght02, 152, 80, "lblCableLenght01",         "lblCableLenght02",         Face::Window},
    {&TfrmMain::Label4,           &TfrmMain::Label11,          16,  104, "Antena",                  "Antena",                   Face::Caption},
    {&TfrmMain::lblAntenna01,     &TfrmMain::lblAntenna02,     152, 104, "lblAntenna01",            "lblAntenna02",             Face::Window},
    {&TfrmMain::Label6,           &TfrmMain::Label8,           16,  128, "Strata na kablu i złączu", "Strata na kablu i złączu", Face::Window},
    {&TfrmMain::lblStrataZestaw1, &TfrmMain::lblStrataZestaw2, 152, 128, "0",                       "0",                        Face::Window},
}};

// The lower panel. The five distances stand just above their marks on the
// rate scale.
struct LabelRow {
  TextLabel* TfrmMain::*label;
  int left, top;
  const char* text;
};

const std::array<LabelRow, 9> kRateLabels{{
    {&TfrmMain::lbl11mb,       40,  112, "0"},
    {&TfrmMain::lbl5mb,        144, 112, "0"},
    {&TfrmMain::lbl2mb,        248, 112, "0"},
    {&TfrmMain::lbl1mb,        360, 112, "0"},
    {&TfrmMain::lblOutOfRange, 456, 112, "0"},
    {&TfrmMain::Label13,       24,  24,  "Optymalny zasięg zestawu:"},
    {&TfrmMain::Label14,       24,  48,  "Maksymalny zasięg zestawu przy stabilnej prędkości 1 Mb:"},
    {&TfrmMain::lblZasiegOpt,  352, 24,  "0"},
    {&TfrmMain::lblZasiegMax,  352, 48,  "0"},
}};

// Where each of the computation's nine texts goes, in the order formed.
const std::array<TextLabel* TfrmMain::*, calc::kResultTextCount> kResultLabels{{
    &TfrmMain::lbl11mb,
    &TfrmMain::lbl5mb,
    &TfrmMain::lbl2mb,
    &TfrmMain::lbl1mb,
    &TfrmMain::lblOutOfRange,
    &TfrmMain::lblZasiegOpt,
    &TfrmMain::lblZasiegMax,
    &TfrmMain::lblStrataZestaw1,
    &TfrmMain::lblStrataZestaw2,
}};

// What a screen reader says before each set's value: "Urządzenie, zestaw 1:
// Interepoch Acces Point". The nine results say what calc::resultLabel names
// them: "Odległość przy 11 Mb: 120 m".
struct SpokenCaptionRow {
  TextLabel* TfrmMain::*label;
  const char* caption;
};

const std::array<SpokenCaptionRow, 8> kSetCaptions{{
    {&TfrmMain::lblDevice01,      "Urządzenie, zestaw 1"},
    {&TfrmMain::lblCableType01,   "Typ kabla, zestaw 1"},
    {&TfrmMain::lblCableLenght01, "Długość kabla, zestaw 1"},
    {&TfrmMain::lblAntenna01,     "Antena, zestaw 1"},
    {&TfrmMain::lblDevice02,      "Urządzenie, zestaw 2"},
    {&TfrmMain::lblCableType02,   "Typ kabla, zestaw 2"},
    {&TfrmMain::lblCableLenght02, "Długość kabla, zestaw 2"},
    {&TfrmMain::lblAntenna02,     "Antena, zestaw 2"},
}};
// clang-format on

// The file dialogs' filters: the link files, and for opening everything
// else too, since a file from an e-mail may have lost its extension.
const QString kLinkFilter = QStringLiteral("Pliki łącza Zakresomatu (*.zakres)");
const QString kAnyFilter = QStringLiteral("Wszystkie pliki (*)");
constexpr char kLinkSuffix[] = "zakres";
const QString kPdfFilter = QStringLiteral("Dokumenty PDF (*.pdf)");
constexpr char kPdfSuffix[] = "pdf";

// A file as the messages name it: its whole path, with the platform's separators.
QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

// The one local file dropped or dragged over the window, or an empty text.
QString droppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
    return {};
  }
  const QUrl url = data->urls().constFirst();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

widgets::Frame* panel(const QString& caption, const QRect& place, QWidget* parent) {
  auto* frame = new widgets::Frame(caption, parent);
  frame->setGeometry(place);
  return frame;
}

Picture* picture(const QRect& place, const QString& resource, QWidget* parent,
                 Picture::Decoding decoding = Picture::Decoding::WhenShown) {
  auto* image = new Picture(parent);
  image->setGeometry(place);
  image->setResource(resource, decoding);
  return image;
}

TextLabel* label(const QString& text, QPoint place, const QFont& font, QWidget* parent) {
  auto* text_label = new TextLabel(QString(), parent);
  text_label->setFont(font);
  text_label->move(place);
  text_label->setCaption(text);
  return text_label;
}

void showPicture(Picture* target, std::uint8_t kind, std::uint8_t setNo) {
  if (const auto slot = app::antennaSlot(kind, setNo)) {
    if (const Picture* source = frmImages->slot(*slot)) {
      target->setPicture(source->picture());
    }
  }
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromLatin1(widgets::kTitle));
  // A single fixed border: the system menu and close, no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(widgets::msSansSerif(11));
  // The icon is the application's (set at start-up): a window without one of
  // its own shows it, and its pictures are decoded once.

  setupMenu();
  setupClientArea();
  setupSetPanels();
  setupRatePanel();
  connectCommands();
  setupAccessibility();

  // The final size before the window exists: Qt then hands the position to
  // the window manager as the frame's, as for every other window. A window
  // resized after its creation would be placed by its client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  move(kScreenPlace);
  widgets::keepOnScreen(this);
  setAcceptDrops(true);
#ifndef QT_NO_SESSIONMANAGER
  connect(qApp, &QGuiApplication::commitDataRequest, this, &TfrmMain::commitData);
#endif
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

// ---- operations -------------------------------------------------------------

void TfrmMain::Calculate() {
  if (!link.UstawieniaOK) {
    return;
  }
  mnuDrukuj->setEnabled(true);
  ShowResults(true);
  ShowSetDetails();
  calc::CalculateTexts(
      link, decimalSeparator(), [this](calc::ResultText which, const std::string& text) {
        (this->*kResultLabels[static_cast<std::size_t>(which)])->setCaption(fromCore(text));
      });
}

void TfrmMain::ShowSetDetails() {
  const auto show = [](const calc::TZestaw& set, std::uint8_t setNo, TextLabel* device,
                       TextLabel* cable, TextLabel* length, TextLabel* antenna, Picture* image) {
    device->setCaption(fromCore(set.Urzadzenie));
    cable->setCaption(fromCore(set.Kabel));
    length->setCaption(QString::number(set.DlugoscKabla) + QStringLiteral(" m"));
    antenna->setCaption(fromCore(set.Antena));
    showPicture(image, set.RodzajAnteny, setNo);
    // The picture is named after the antenna it shows; a typed gain keeps
    // the earlier picture and so its name.
    if (app::antennaSlot(set.RodzajAnteny, setNo)) {
      image->setAccessibleName(image->isEmpty() ? QString() : fromCore(set.Antena));
    }
  };
  show(link.Zestaw1, 1, lblDevice01, lblCableType01, lblCableLenght01, lblAntenna01, imgAntenna01);
  show(link.Zestaw2, 2, lblDevice02, lblCableType02, lblCableLenght02, lblAntenna02, imgAntenna02);
}

void TfrmMain::ShowResults(bool Visible) {
  if (Visible) {
    imgLogo->hide();
    GroupBox2->show();
    GroupBox3->show();
    GroupBox4->show();
  } else {
    imgLogo->show();
    GroupBox2->hide();
    GroupBox3->hide();
    GroupBox4->hide();
  }
}

// With a file open, the dialog shows the link's own choices, so that a
// change to one end does not start from the defaults at the other.
void TfrmMain::OpenSettings() {
  if (filePath_.isEmpty()) {
    frmOpcje->Reset();
  } else {
    frmOpcje->ShowDocument(calc::documentOf(link));
  }
  frmOpcje->exec();
  enableLinkCommands();
  showModified();
}

// The planning window is made at its first opening, so that it costs the
// start-up nothing. QDialog places it at each opening: centred over the
// main window, on its screen, inside the screen's available area.
void TfrmMain::OpenPlan() {
  if (!link.UstawieniaOK) {
    return;
  }
  if (frmPlan == nullptr) {
    frmPlan = new TfrmPlan(this);
  }
  const std::optional<calc::SitePath> path = calc::sitePath(currentDocument());
  frmPlan->ShowLink(link, decimalSeparator(), distance_,
                    path ? std::optional(path->length) : std::nullopt);
  // Only a distance the user has set is kept: one the window proposed (the
  // optimal range) would change the document by a mere look.
  const std::optional<int> shown = frmPlan->plannedDistance();
  frmPlan->exec();
  const std::optional<int> left = frmPlan->plannedDistance();
  if (left && left != shown) {
    distance_ = left;
    showModified();
  }
}

void TfrmMain::NewLink() {
  if (!AskToSaveChanges()) {
    return;
  }
  link = calc::Link{};
  note_.clear();
  distance_.reset();
  sites_ = {};
  ShowResults(false);
  mnuDrukuj->setEnabled(false);
  clearAntennaPictures();
  enableLinkCommands();
  showFile(QString());
}

void TfrmMain::OpenLink() {
  if (!AskToSaveChanges()) {
    return;
  }
  const QString folder = filePath_.isEmpty() ? QString() : QFileInfo(filePath_).path();
  const QString path =
      QFileDialog::getOpenFileName(this, QStringLiteral("Otwórz łącze"), folder,
                                   kLinkFilter + QStringLiteral(";;") + kAnyFilter);
  if (!path.isEmpty()) {
    OpenFile(path);
  }
}

bool TfrmMain::OpenFile(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  calc::LinkDocument doc;
  try {
    // UTF-16 to the system's own file names: wide on Windows, UTF-8 elsewhere.
    doc = calc::readLinkFile(std::filesystem::path(absolute.toStdU16String()),
                             shownPath(absolute).toStdString());
  } catch (const calc::LinkFileError& refused) {
    widgets::reportMessage(QString::fromUtf8(refused.what()));
    return false;
  }
  link = calc::acceptDocument(doc, decimalSeparator());
  note_ = QString::fromStdString(doc.note);
  distance_ = doc.distance;
  sites_ = doc.sites;
  saved_ = doc;
  // A fresh link: no picture of the link before it stays behind a typed gain.
  clearAntennaPictures();
  enableLinkCommands();
  showFile(absolute);
  app::rememberRecentFile(absolute);
  Calculate();
  return true;
}

bool TfrmMain::SaveLink() {
  if (filePath_.isEmpty()) {
    return SaveLinkAs();
  }
  return writeFile(filePath_);
}

bool TfrmMain::SaveLinkAs() {
  if (!link.UstawieniaOK) {
    return false;
  }
  const QString start =
      filePath_.isEmpty()
          ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(QStringLiteral("łącze.") + QLatin1String(kLinkSuffix))
          : filePath_;
  QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz łącze"), start, kLinkFilter);
  if (path.isEmpty()) {
    return false;
  }
  // The dialogs leave a name typed without its extension as it is; the
  // desktop knows a link by it.
  if (QFileInfo(path).suffix().compare(QLatin1String(kLinkSuffix), Qt::CaseInsensitive) != 0) {
    path += QLatin1Char('.') + QLatin1String(kLinkSuffix);
  }
  return writeFile(path);
}

void TfrmMain::EditNote() {
  if (frmNotatka == nullptr) {
    frmNotatka = new TfrmNotatka(this);
  }
  frmNotatka->ShowNote(note_);
  if (frmNotatka->exec() == QDialog::Accepted && frmNotatka->edited()) {
    note_ = frmNotatka->note();
    showModified();
  }
}

// The planned distance follows the path only when the places change: a
// distance typed in the planning window since then, for another path,
// stays while the user edits no more than the names.
void TfrmMain::EditSites() {
  if (!link.UstawieniaOK) {
    return;
  }
  if (frmMiejsca == nullptr) {
    frmMiejsca = new TfrmMiejsca(this);
  }
  frmMiejsca->ShowSites(sites_, link, decimalSeparator());
  if (frmMiejsca->exec() != QDialog::Accepted) {
    return;
  }
  const std::array<calc::Site, 2> typed = frmMiejsca->sites();
  const bool moved = typed[0].point != sites_[0].point || typed[1].point != sites_[1].point;
  sites_ = typed;
  if (moved && sites_[0].point && sites_[1].point) {
    const calc::SitePath path = calc::pathBetween(*sites_[0].point, *sites_[1].point);
    if (const std::optional<int> distance = calc::plannedDistanceOf(path.length)) {
      distance_ = distance;
    }
  }
  showModified();
}

bool TfrmMain::AskToSaveChanges() {
  if (!hasUnsavedChanges()) {
    return true;
  }
  QMessageBox box(
      QMessageBox::Warning, QString::fromLatin1(widgets::kTitle),
      QStringLiteral("Łącze w pliku „%1” zostało zmienione.").arg(QFileInfo(filePath_).fileName()),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setInformativeText(QStringLiteral("Czy zapisać zmiany?"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveLink();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

bool TfrmMain::QueryEndSession(const std::function<bool()>& allowsInteraction) {
  if (!hasUnsavedChanges()) {
    return true;
  }
  // Without leave to ask, the file stays as the user last saved it: the
  // changes are lost, but nothing is written that the user did not choose.
  if (!allowsInteraction()) {
    return true;
  }
  return AskToSaveChanges();
}

bool TfrmMain::hasUnsavedChanges() const {
  return !filePath_.isEmpty() && link.UstawieniaOK && currentDocument() != saved_;
}

void TfrmMain::Print() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  }
  if (!app::askForPrinter(*printer_, this)) {
    return;
  }
  app::printClientArea(*printer_, client);
}

// Beside the open file, under its name; with none, in the documents' folder.
void TfrmMain::SaveReport() {
  const QString start =
      filePath_.isEmpty()
          ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(QStringLiteral("łącze.") + QLatin1String(kPdfSuffix))
          : QFileInfo(filePath_).dir().filePath(QFileInfo(filePath_).completeBaseName() + u'.' +
                                                QLatin1String(kPdfSuffix));
  QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz raport"), start, kPdfFilter);
  if (path.isEmpty()) {
    return;
  }
  if (QFileInfo(path).suffix().compare(QLatin1String(kPdfSuffix), Qt::CaseInsensitive) != 0) {
    path += QLatin1Char('.') + QLatin1String(kPdfSuffix);
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const report::ReportInput input{currentDocument(), decimalSeparator(), QDate::currentDate(),
                                  QFileInfo(filePath_).fileName()};
  if (QString reason = report::writeReport(absolute, input); !reason.isEmpty()) {
    if (reason.endsWith(QLatin1Char('.'))) {
      reason.chop(1);
    }
    widgets::reportMessage(
        QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(shownPath(absolute), reason));
  }
}

// A printer of its own, which keeps the report's page between prints and
// leaves Drukuj's as the user chose it.
void TfrmMain::PrintReport() {
  if (!reportPrinter_) {
    reportPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    reportPrinter_->setPageLayout(report::pageLayout());
  }
  if (!app::askForPrinter(*reportPrinter_, this)) {
    return;
  }
  report::paintReport(*reportPrinter_, {currentDocument(), decimalSeparator(), QDate::currentDate(),
                                        QFileInfo(filePath_).fileName()});
}

char TfrmMain::decimalSeparator() const {
  return separator_ ? *separator_ : calc::userDecimalSeparator();
}

// The commands that need a link: Planowanie łącza, Miejsca łącza (whose
// figures are the link's) and saving. Before the first accepted OK there is
// none, and the dialog's defaults are no link the user chose.
void TfrmMain::enableLinkCommands() {
  mnuPlanowanie->setEnabled(link.UstawieniaOK);
  mnuMiejsca->setEnabled(link.UstawieniaOK);
  mnuZapisz->setEnabled(link.UstawieniaOK);
  mnuZapiszJako->setEnabled(link.UstawieniaOK);
}

void TfrmMain::clearAntennaPictures() {
  for (Picture* image : {imgAntenna01, imgAntenna02}) {
    image->setPicture(QPixmap());
    image->setAccessibleName(QString());
  }
}

calc::LinkDocument TfrmMain::currentDocument() const {
  calc::LinkDocument doc = calc::documentOf(link);
  doc.distance = distance_;
  doc.note = note_.toStdString();
  doc.sites = sites_;
  return doc;
}

// Through QSaveFile: the text goes to a temporary file beside the old one,
// which replaces it only once all of it is on the disk. A failure leaves the
// old file whole and the window as it was, unsaved changes and all.
bool TfrmMain::writeFile(const QString& path) {
  const calc::LinkDocument doc = currentDocument();
  const std::string text = calc::linkDocumentText(doc);
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const auto refuse = [&](QString reason) {
    if (reason.endsWith(QLatin1Char('.'))) {
      reason.chop(1);
    }
    widgets::reportMessage(
        QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(shownPath(absolute), reason));
    return false;
  };
  // A file that no program would open again.
  if (text.size() > calc::kMaxLinkFileBytes) {
    return refuse(QStringLiteral("notatka jest za długa, a plik łącza może mieć najwyżej %1 MiB")
                      .arg(calc::kMaxLinkFileBytes >> 20));
  }
  // QSaveFile would rename its file over a device or a pipe, putting a plain
  // file in its place: as root, over the system's own /dev/null.
  if (const QFileInfo target(absolute); target.exists() && !target.isFile()) {
    return refuse(QStringLiteral("to nie jest zwykły plik"));
  }
  // The flush is ours: Qt 6.4's commit() misses a failure to flush its own
  // buffer, and on a full disk would put an empty file in the old one's place.
  QSaveFile file(absolute);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush() ||
      !file.commit()) {
    return refuse(file.errorString());
  }
  saved_ = doc;
  showFile(absolute);
  app::rememberRecentFile(absolute);
  return true;
}

// The title names the open file in the platform's way and marks unsaved
// changes; with none it is the program's own title.
void TfrmMain::showFile(const QString& path) {
  filePath_ = path;
  if (path.isEmpty()) {
    setWindowModified(false);
    setWindowTitle(QString::fromLatin1(widgets::kTitle));
  } else {
    setWindowTitle(widgets::documentTitle(path));
  }
  setWindowFilePath(path);
  showModified();
}

void TfrmMain::showModified() { setWindowModified(hasUnsavedChanges()); }

void TfrmMain::openAfterAsking(const QString& path) {
  if (AskToSaveChanges()) {
    OpenFile(path);
  }
}

#ifndef QT_NO_SESSIONMANAGER
void TfrmMain::commitData(QSessionManager& manager) {
  widgets::runCommand([&] {
    if (!QueryEndSession([&] { return manager.allowsInteraction(); })) {
      manager.cancel();
    }
  });
  manager.release();
}
#endif

// ---- handlers ---------------------------------------------------------------

void TfrmMain::FormCreate() {}

void TfrmMain::FormActivate() {
  lblOpcje->setCaption(QStringLiteral("Ustawienia"));
  lblOblicz->setCaption(QStringLiteral("Oblicz"));
}

void TfrmMain::mnuUstawieniaClick() {
  widgets::runCommand([this] { OpenSettings(); });
}
void TfrmMain::imgOpcjeClick() {
  widgets::runCommand([this] { OpenSettings(); });
}
void TfrmMain::lblOpcjeClick() {
  widgets::runCommand([this] { OpenSettings(); });
}
void TfrmMain::mnuObliczClick() {
  widgets::runCommand([this] { Calculate(); });
}
void TfrmMain::imgObliczClick() {
  widgets::runCommand([this] { Calculate(); });
}
void TfrmMain::lblObliczClick() {
  widgets::runCommand([this] { Calculate(); });
}
void TfrmMain::mnuPlanowanieClick() {
  widgets::runCommand([this] { OpenPlan(); });
}
void TfrmMain::mnuMiejscaClick() {
  widgets::runCommand([this] { EditSites(); });
}

// Black on leave, not the window-text colour the labels start with.
void TfrmMain::lblOpcjeMouseEnter() { lblOpcje->setFontColour(kHoverColour); }
void TfrmMain::lblOpcjeMouseLeave() { lblOpcje->setFontColour(kLeaveColour); }
void TfrmMain::lblObliczMouseEnter() { lblOblicz->setFontColour(kHoverColour); }
void TfrmMain::lblObliczMouseLeave() { lblOblicz->setFontColour(kLeaveColour); }

void TfrmMain::mnuNowyClick() {
  widgets::runCommand([this] { NewLink(); });
}
void TfrmMain::mnuOtworzClick() {
  widgets::runCommand([this] { OpenLink(); });
}
void TfrmMain::mnuZapiszClick() {
  widgets::runCommand([this] { SaveLink(); });
}
void TfrmMain::mnuZapiszJakoClick() {
  widgets::runCommand([this] { SaveLinkAs(); });
}
void TfrmMain::mnuNotatkaClick() {
  widgets::runCommand([this] { EditNote(); });
}

// Read as the menu opens, never before: a user who never opens it has the
// program read no settings.
void TfrmMain::mnuOstatnieShow() {
  widgets::runCommand([this] {
    mnuOstatnie->clear();
    const QStringList files = app::recentFiles();
    if (files.isEmpty()) {
      mnuOstatnie->addAction(QStringLiteral("(brak)"))->setEnabled(false);
      return;
    }
    const QFontMetrics metrics(mnuOstatnie->font());
    for (qsizetype i = 0; i < files.size(); ++i) {
      const QString& path = files[i];
      // The number is the accelerator; an "&" of the path is no accelerator.
      QString shown =
          metrics.elidedText(shownPath(path), Qt::ElideMiddle, 60 * metrics.averageCharWidth());
      shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
      QAction* item = mnuOstatnie->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
      connect(item, &QAction::triggered, this,
              [this, path] { widgets::runCommand([&] { openAfterAsking(path); }); });
    }
  });
}

void TfrmMain::mnuDrukujClick() {
  // A disabled item's shortcut never fires, but a direct call must not print either.
  if (mnuDrukuj->isEnabled()) {
    widgets::runCommand([this] { Print(); });
  }
}

void TfrmMain::mnuRaportClick() {
  if (mnuRaport->isEnabled()) {
    widgets::runCommand([this] { SaveReport(); });
  }
}

void TfrmMain::mnuDrukujRaportClick() {
  if (mnuDrukujRaport->isEnabled()) {
    widgets::runCommand([this] { PrintReport(); });
  }
}

void TfrmMain::mnuKoniecClick() {
  widgets::runCommand([this] { close(); });
}

void TfrmMain::mnuAboutClick() {
  widgets::runCommand([this] {
    ShowResults(false);
    mnuDrukuj->setEnabled(false);
    frmAbout->lblCopyright->setCaption(widgets::makerCopyright());
    frmAbout->lblTytul01->setCaption(QStringLiteral("Zakresomat"));
    frmAbout->lblTytul02->setCaption(QString());
    frmAbout->lblVersion->setCaption(widgets::aboutVersion());
    frmAbout->lblUrl->setCaption(widgets::makerAddress());
    frmAbout->exec();
  });
}

void TfrmMain::mnuBrevanClick() {
  widgets::runCommand([] { sheets::openSheet(sheets::frmBrevan); });
}
void TfrmMain::mnuMiretaClick() {
  widgets::runCommand([] { sheets::openSheet(sheets::formMireta); });
}
void TfrmMain::mnuTarvoXPClick() {
  widgets::runCommand([] { sheets::openSheet(sheets::frmTarvoXP); });
}
void TfrmMain::mnuTarvoMiniClick() {
  widgets::runCommand([] { sheets::openSheet(sheets::frmTarvoMini); });
}
void TfrmMain::frmZelvoClick() {
  widgets::runCommand([] { sheets::openSheet(sheets::frmOrbelXP); });
}
void TfrmMain::mnuZelvoClick() {
  widgets::runCommand([] { sheets::openSheet(sheets::frmZelv); });
}
void TfrmMain::mnuTarvoDualClick() {
  widgets::runCommand([] { sheets::openSheet(sheets::frmTarvoDual); });
}

void TfrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    FormActivate();
  }
}

// "Ko&niec", the title bar's close button and the system menu all end here.
void TfrmMain::closeEvent(QCloseEvent* event) {
  bool mayClose = false;
  widgets::runCommand([&] { mayClose = AskToSaveChanges(); });
  if (mayClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!droppedFile(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

// The file opens once the drop is over: the question and the messages are
// modal, and the program that dragged waits for the drop's end.
void TfrmMain::dropEvent(QDropEvent* event) {
  const QString path = droppedFile(event->mimeData());
  if (path.isEmpty()) {
    return;
  }
  event->acceptProposedAction();
  QMetaObject::invokeMethod(
      this, [this, path] { widgets::runCommand([&] { openAfterAsking(path); }); },
      Qt::QueuedConnection);
}

// ---- layout -----------------------------------------------------------------

void TfrmMain::setupClientArea() {
  client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientSize);
  widgets::makeWhiteSurface(client);
  setCentralWidget(client);

  // A white frame without caption over the whole client area; it holds
  // everything else. Lowest first: later controls are drawn over earlier ones.
  GroupBox1 = panel(QString(), QRect(0, -5, 553, 457), client);
  imgLogo = picture(QRect(25, 32, 497, 329), QStringLiteral(":/assets/logo.jpg"), GroupBox1,
                    Picture::Decoding::Ahead);
  imgOpcje = picture(QRect(48, 376, 49, 49), QStringLiteral(":/assets/opcje.bmp"), GroupBox1);
  lblOpcje = label(QStringLiteral("Ustawienia"), {96, 392}, fontOf(Face::Command), GroupBox1);
  imgOblicz = picture(QRect(240, 376, 49, 49), QStringLiteral(":/assets/oblicz.bmp"), GroupBox1);
  lblOblicz = label(QStringLiteral("Oblicz"), {288, 392}, fontOf(Face::Command), GroupBox1);
  for (QWidget* command : {static_cast<QWidget*>(imgOpcje), static_cast<QWidget*>(lblOpcje),
                           static_cast<QWidget*>(imgOblicz), static_cast<QWidget*>(lblOblicz)}) {
    command->setCursor(Qt::PointingHandCursor);
  }

  GroupBox2 = panel(QStringLiteral("Zestaw 1"), QRect(16, 16, 249, 249), GroupBox1);
  GroupBox3 = panel(QStringLiteral("Zestaw 2"), QRect(272, 16, 265, 249), GroupBox1);
  GroupBox4 = panel(QString(), QRect(16, 264, 521, 185), GroupBox1);
  ShowResults(false);
}

void TfrmMain::setupSetPanels() {
  // Each antenna picture stands on the side of its panel that faces the
  // middle of the window; the device pictures stay empty.
  imgAntenna01 = picture(QRect(136, 152, 89, 89), QString(), GroupBox2);
  imgHardware01 = picture(QRect(16, 152, 89, 89), QString(), GroupBox2);
  imgAntenna02 = picture(QRect(24, 152, 89, 89), QString(), GroupBox3);
  imgHardware02 = picture(QRect(144, 152, 89, 89), QString(), GroupBox3);
  for (const SetLabelRow& row : kSetLabels) {
    this->*row.set1 =
        label(QString::fromUtf8(row.text1), {row.left, row.top}, fontOf(row.face), GroupBox2);
    this->*row.set2 =
        label(QString::fromUtf8(row.text2), {row.left, row.top}, fontOf(row.face), GroupBox3);
  }
}

void TfrmMain::setupRatePanel() {
  Image3 = picture(QRect(8, 136, 497, 33), QStringLiteral(":/assets/rate_scale.bmp"), GroupBox4);
  for (const LabelRow& row : kRateLabels) {
    this->*row.label =
        label(QString::fromUtf8(row.text), {row.left, row.top}, fontOf(Face::Window), GroupBox4);
  }
}

void TfrmMain::setupMenu() {
  const auto item = [this](QMenu* menu, const char* caption, const char* shortcut) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (shortcut) {
      action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
      action->setShortcutContext(Qt::WindowShortcut);
      addAction(action);  // the shortcut works while the menu is closed
    }
    return action;
  };

  QMenuBar* bar = menuBar();
  mnuPlik = bar->addMenu(QStringLiteral("&Plik"));
  // Ctrl+O is the settings' own: opening a file takes Shift with it.
  mnuNowy = item(mnuPlik, "&Nowy", "Ctrl+N");
  mnuOtworz = item(mnuPlik, "&Otwórz…", "Ctrl+Shift+O");
  mnuOstatnie = mnuPlik->addMenu(QStringLiteral("Ostatnio otwierane"));
  mnuZapisz = item(mnuPlik, "&Zapisz", "Ctrl+S");
  mnuZapiszJako = item(mnuPlik, "Zapisz &jako…", "Ctrl+Shift+S");
  mnuNotatka = item(mnuPlik, "No&tatka…", nullptr);
  N2 = mnuPlik->addSeparator();
  mnuDrukuj = item(mnuPlik, "&Drukuj", "Ctrl+P");
  mnuDrukuj->setEnabled(false);
  mnuRaport = item(mnuPlik, "&Raport…", nullptr);
  mnuDrukujRaport = item(mnuPlik, "Drukuj ra&port…", nullptr);
  // The report is of the results shown: its items follow Drukuj.
  for (QAction* report : {mnuRaport, mnuDrukujRaport}) {
    report->setEnabled(false);
    connect(mnuDrukuj, &QAction::enabledChanged, report, &QAction::setEnabled);
  }
  N1 = mnuPlik->addSeparator();
  mnuKoniec = item(mnuPlik, "Ko&niec", "Ctrl+X");

  mnuKalkulator = bar->addMenu(QStringLiteral("&Kalkulator"));
  mnuUstawienia = item(mnuKalkulator, "&Ustawienia", "Ctrl+O");
  mnuOblicz = item(mnuKalkulator, "&Oblicz", "Ctrl+L");
  mnuPlanowanie = item(mnuKalkulator, "&Planowanie łącza", "Ctrl+K");
  mnuMiejsca = item(mnuKalkulator, "&Miejsca łącza…", "Ctrl+M");
  enableLinkCommands();

  mnuSprzet = bar->addMenu(QStringLiteral("Anteny"));
  mnuAntenyKierunkowe = mnuSprzet->addMenu(QStringLiteral("Anteny kierunkowe"));
  mnuBrevan = item(mnuAntenyKierunkowe, "Brevan", nullptr);
  mnuMireta = item(mnuAntenyKierunkowe, "Mireta", nullptr);
  mnuTarvoXP = item(mnuAntenyKierunkowe, "Tarvo XP", nullptr);
  mnuTarvoMini = item(mnuAntenyKierunkowe, "Tarvo Mini", nullptr);
  frmZelvo = item(mnuAntenyKierunkowe, "Orbel XP", nullptr);
  mnuAntenyDook = mnuSprzet->addMenu(QStringLiteral("Anteny dookólne"));
  mnuZelvo = item(mnuAntenyDook, "Zelvo", nullptr);
  mnuTarvoDual = item(mnuAntenyDook, "Tarvo Dual", nullptr);

  // A command on the menu bar itself, without a menu.
  mnuAbout = bar->addAction(QStringLiteral("&About"));

  const std::array<std::pair<QObject*, const char*>, 6> named{{
      {mnuPlik, "mnuPlik"},
      {mnuOstatnie, "mnuOstatnie"},
      {mnuKalkulator, "mnuKalkulator"},
      {mnuSprzet, "mnuSprzet"},
      {mnuAntenyKierunkowe, "mnuAntenyKierunkowe"},
      {mnuAntenyDook, "mnuAntenyDook"},
  }};
  for (const auto& [object, name] : named) {
    object->setObjectName(QString::fromLatin1(name));
  }
  // A drop-down menu is a window of its own and would take Qt's default
  // font; it shows the menu bar's.
  for (QMenu* menu :
       {mnuPlik, mnuOstatnie, mnuKalkulator, mnuSprzet, mnuAntenyKierunkowe, mnuAntenyDook}) {
    menu->setFont(bar->font());
  }
}

void TfrmMain::setupAccessibility() {
  // The commands read as buttons that a screen reader can press; they keep
  // their look and take no focus, as the menu and its shortcuts are the
  // keyboard's road to them.
  widgets::exposeAsCommand(imgOpcje, QAccessible::Button, QStringLiteral("Ustawienia"));
  widgets::exposeAsCommand(lblOpcje, QAccessible::Button);
  widgets::exposeAsCommand(imgOblicz, QAccessible::Button, QStringLiteral("Oblicz"));
  widgets::exposeAsCommand(lblOblicz, QAccessible::Button);
  for (const SpokenCaptionRow& row : kSetCaptions) {
    (this->*row.label)->setSpokenCaption(QString::fromUtf8(row.caption));
  }
  for (std::size_t which = 0; which < kResultLabels.size(); ++which) {
    const std::string_view caption = calc::resultLabel(static_cast<calc::ResultText>(which));
    (this->*kResultLabels[which])->setSpokenCaption(fromCore(caption));
  }
}

void TfrmMain::connectCommands() {
  const auto onTrigger = [this](QAction* action, void (TfrmMain::*handler)()) {
    connect(action, &QAction::triggered, this, handler);
  };
  onTrigger(mnuNowy, &TfrmMain::mnuNowyClick);
  onTrigger(mnuOtworz, &TfrmMain::mnuOtworzClick);
  onTrigger(mnuZapisz, &TfrmMain::mnuZapiszClick);
  onTrigger(mnuZapiszJako, &TfrmMain::mnuZapiszJakoClick);
  onTrigger(mnuNotatka, &TfrmMain::mnuNotatkaClick);
  connect(mnuOstatnie, &QMenu::aboutToShow, this, &TfrmMain::mnuOstatnieShow);
  onTrigger(mnuDrukuj, &TfrmMain::mnuDrukujClick);
  onTrigger(mnuRaport, &TfrmMain::mnuRaportClick);
  onTrigger(mnuDrukujRaport, &TfrmMain::mnuDrukujRaportClick);
  onTrigger(mnuKoniec, &TfrmMain::mnuKoniecClick);
  onTrigger(mnuUstawienia, &TfrmMain::mnuUstawieniaClick);
  onTrigger(mnuOblicz, &TfrmMain::mnuObliczClick);
  onTrigger(mnuPlanowanie, &TfrmMain::mnuPlanowanieClick);
  onTrigger(mnuMiejsca, &TfrmMain::mnuMiejscaClick);
  onTrigger(mnuBrevan, &TfrmMain::mnuBrevanClick);
  onTrigger(mnuMireta, &TfrmMain::mnuMiretaClick);
  onTrigger(mnuTarvoXP, &TfrmMain::mnuTarvoXPClick);
  onTrigger(mnuTarvoMini, &TfrmMain::mnuTarvoMiniClick);
  onTrigger(frmZelvo, &TfrmMain::frmZelvoClick);
  onTrigger(mnuZelvo, &TfrmMain::mnuZelvoClick);
  onTrigger(mnuTarvoDual, &TfrmMain::mnuTarvoDualClick);
  onTrigger(mnuAbout, &TfrmMain::mnuAboutClick);

  connect(imgOpcje, &Picture::clicked, this, &TfrmMain::imgOpcjeClick);
  connect(lblOpcje, &TextLabel::clicked, this, &TfrmMain::lblOpcjeClick);
  connect(imgOblicz, &Picture::clicked, this, &TfrmMain::imgObliczClick);
  connect(lblOblicz, &TextLabel::clicked, this, &TfrmMain::lblObliczClick);
  connect(lblOpcje, &TextLabel::mouseEntered, this, &TfrmMain::lblOpcjeMouseEnter);
  connect(lblOpcje, &TextLabel::mouseLeft, this, &TfrmMain::lblOpcjeMouseLeave);
  connect(lblOblicz, &TextLabel::mouseEntered, this, &TfrmMain::lblObliczMouseEnter);
  connect(lblOblicz, &TextLabel::mouseLeft, this, &TfrmMain::lblObliczMouseLeave);
}
