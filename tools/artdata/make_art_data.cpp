// wispet-make-art-data OUT.cpp PICTURE.xpm...: writes the pictures' pixels as
// arrays the game is compiled with, so that no picture is decoded at start-up.
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wispet-make-art-data OUT.cpp PICTURE.xpm...\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "wispet-make-art-data: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Made by wispet-make-art-data from the game's XPM pictures.\n"
                 "#include \"view/art_data.h\"\n\nnamespace {\n");
    QStringList names;
    for (int i = 2; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]), "xpm");
        const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
        if (picture.isNull()) {
            std::fprintf(stderr, "wispet-make-art-data: cannot read %s\n", argv[i]);
            return 1;
        }
        std::fprintf(out, "const uint32_t picture%d[] = {", i);
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                std::fprintf(out, "%s0x%08x,", x % 8 ? "" : "\n    ", line[x]);
        }
        std::fprintf(out, "\n};\n");
        names << QString("    {\"%1\", %2, %3, picture%4},\n")
                     .arg(QFileInfo(QString::fromLocal8Bit(argv[i])).fileName())
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(i);
    }
    std::fprintf(out,
                 "\n}  // namespace\n\nconst StoredPicture StoredPictures[] = {\n%s};\n"
                 "const int StoredPictureCount = %d;\n",
                 qPrintable(names.join("")), argc - 2);
    return std::fclose(out) == 0 ? 0 : 1;
}
