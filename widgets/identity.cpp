#include "widgets/identity.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <future>

#include "widgets/ahead.h"
#include "widgets/buildInfo.h"

namespace zakresomat::widgets {

namespace {

// Between a document's name and the program's, as Qt's own platforms write it.
#ifdef Q_OS_WIN
constexpr char16_t kTitleSeparator[] = u" - ";
#else
constexpr char16_t kTitleSeparator[] = u" \u2014 ";
#endif

}  // namespace

QString documentTitle(const QString& filePath) {
  return QFileInfo(filePath).fileName() + QStringLiteral("[*]") +
         QString::fromUtf16(kTitleSeparator) + QString::fromLatin1(kTitle);
}

QString versionNumber() { return QString::fromLatin1(build::kVersion); }

QString aboutVersion() {
  return QStringLiteral("version %1.%2").arg(build::kVersionMajor).arg(build::kVersionMinor);
}

QString makerCopyright() { return QString::fromUtf8(build::kCopyright); }

QString makerAddress() { return QString::fromUtf8(build::kAddress); }

namespace {

// Every size of the icon, decoded ahead (widgets/ahead.h). The icon stands
// for them from the start and waits for them at its first use: when the
// main window is first shown, and X11 hands every size to the window
// manager, they are long done.
class IconDecodedAhead : public QIconEngine {
 public:
  IconDecodedAhead()
      : images_(ahead([] {
          QList<QImage> images;
          for (const int size : kSides) {
            images.append(QImage(QStringLiteral(":/assets/icon/zakresomat-%1.png").arg(size)));
          }
          return images;
        })) {}

  QIconEngine* clone() const override { return new IconDecodedAhead(*this); }
  QString key() const override { return QStringLiteral("IconDecodedAhead"); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }

 private:
  // 256 pixels would be three quarters of the work and of the icon's memory,
  // for a size that window icons never reach (launchers take it from the
  // installed theme).
  static constexpr int kSides[] = {16, 32, 48, 64, 128};

  const QIcon& icon() {
    if (icon_.isNull()) {
      for (const QImage& image : images_.get()) {
        icon_.addPixmap(QPixmap::fromImage(image));
      }
    }
    return icon_;
  }

  std::shared_future<QList<QImage>> images_;
  QIcon icon_;
};

}  // namespace

QIcon programIcon() { return QIcon(new IconDecodedAhead); }

}  // namespace zakresomat::widgets
