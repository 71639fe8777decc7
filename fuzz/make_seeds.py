#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/.

Seeds are our own files in the shapes the game writes (a layout, the default
parameter file, hall-of-fame and other initialisation files) and a few
damaged ones. Run again after changing a shape; finds worth keeping are added
by hand as regress-*.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CRLF = b"\r\n"


def put(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# ---- Layout files -------------------------------------------------------

def cells(tiles):
    line = bytearray(b"0" * 3400)
    for c, r, l in tiles:
        line[(l - 1) * 680 + (r - 1) * 34 + (c - 1)] = ord("1")
    return bytes(line)


def pyramid():
    tiles = []
    for c in range(3, 27, 2):
        for r in range(2, 18, 2):
            tiles.append((c, r, 1))
    for c in range(9, 21, 2):
        for r in range(4, 16, 2):
            tiles.append((c, r, 2))
    for c in range(11, 19, 2):
        for r in range(6, 14, 2):
            tiles.append((c, r, 3))
    tiles += [(14, 9, 4), (15, 9, 5)]
    return tiles


def layout(description, line3, mark=b"Korvane 2.1", end=CRLF):
    return mark + end + description + end + line3 + end


put("ModLayout", "pyramid.lay", layout(b"Pyramid", cells(pyramid())))
put("ModLayout", "empty-board.lay", layout(b"", cells([])))
put("ModLayout", "lf-line-ends.lay", layout(b"Line feeds", cells(pyramid()), end=b"\n"))
put("ModLayout", "other-mark.lay", layout(b"Caf\xe9 \xabold\xbb", cells(pyramid()), mark=b"Mahjong 1.0"))
put("ModLayout", "edge-cells.lay", layout(b"Edges", cells([(34, 1, 1), (1, 20, 1), (33, 19, 5), (34, 20, 5)])))
put("ModLayout", "long-third-line.lay", layout(b"Long", cells(pyramid()) + b"0101extra"))
put("ModLayout", "short-third-line.lay", layout(b"Short", cells(pyramid())[:3399]))
put("ModLayout", "bad-character.lay", layout(b"Two", cells(pyramid())[:100] + b"2" + cells(pyramid())[101:]))
put("ModLayout", "two-lines.lay", b"Korvane 2.1\r\nOnly a name\r\n")
put("ModLayout", "no-final-line-end.lay", layout(b"Open", cells(pyramid()))[:-2])

# ---- Parameter files ----------------------------------------------------

def string(s):
    return struct.pack("<H", len(s)) + s


def record(strings, ints):
    language, background, tileset, saved, current, name, music, date = strings
    preview, hard, random_music, highlight, at_start, effects, enabled, auto, bits, freq, numbers = ints
    return (string(language) + string(background) + struct.pack("<h", preview) + string(tileset) +
            struct.pack("<h", hard) + string(saved) + string(current) + string(name) +
            struct.pack("<h", random_music) + string(music) + string(date) +
            struct.pack("<hhhhhiih", highlight, at_start, effects, enabled, auto, bits, freq, numbers))


DEFAULT_STRINGS = [b"English", b"Classic", b"WoodT", b"Traditional.lay", b"Traditional.lay",
                   b"Traditional", b"lumbrae2", b"DD/MM/YYYY"]
DEFAULT_INTS = [-1, 0, -1, 3, -1, -1, -1, 0, 0, 0, 0]
default = record(DEFAULT_STRINGS, DEFAULT_INTS)
assert len(default) == 120
put("ModParams", "default.prm", default)
put("ModParams", "unusual-with-tail.prm",
    record([b"Espa\xf1ol", b"Night", b"brannoc", b"Pyramid.lay", b"Temporary.lay", b"", b"nocturne",
            b"MM/DD/YYYY"], [0, 1, 0, -2, 0, 0, 0, -1, 32, 75, -1]) + b"old longer record behind")
put("ModParams", "truncated.prm", default[:57])
put("ModParams", "length-beyond-end.prm", string(b"English")[:0] + b"\xff\xff" + b"short")
put("ModParams", "unsafe-names.prm",
    record([b"../../etc/x", b"a/b", b"..", b"C:\\x.lay", b"..\\..\\evil.lay", b"Evil", b"tune\x01",
            b""], DEFAULT_INTS))
put("ModParams", "empty.prm", b"")

# ---- Initialisation files (FuzzedDataProvider input) ---------------------
# Strings from the front, each ended by a backslash and one more byte; the
# numbers and flags from the back; the file text in between.

def fdp_string(s):
    return s.replace(b"\\", b"\\\\") + b"\\x"


HALL_OF_FAME = (b"[Traditional]\r\n" + b"".join(
    b"Rank%d=%s\r\n" % (i, v) for i, v in enumerate(
        [b"Anna@754#60*25/12/2006", b"Bo@801#0*01/01/2007", b"", b"Chi@900#30*02/02/2007"] + [b""] * 6, 1)) +
    b"\r\n\r\n[Memory Easy]\r\n" + b"".join(b"Rank%d=\r\n" % i for i in range(1, 11)) + b"\r\n\r\n")
ODD_INI = (b"; comment before any section\r\nloose=line\r\n[Video]\r\nWidth = 1024\r\n  Height=768  \r\n"
           b"no equals here\r\n[Sound]\rVolume=3\rMute\n[ Video ]\nWidth=800\n[Broken\n=value\n"
           b"[Last]\r\nKey=no line end")


def ini_seed(section, key, value, other, size, write, text):
    return (fdp_string(section) + fdp_string(key) + fdp_string(value) + fdp_string(other) + text +
            bytes([1 if write else 0]) + bytes([size & 0xFF, size >> 8]))


put("inifile", "hall-of-fame.ini", ini_seed(b"Traditional", b"Rank3", b"Dee@950#0*03/03/2007",
                                            b"Memory Easy", 300, True, HALL_OF_FAME))
put("inifile", "odd-lines.ini", ini_seed(b"video", b"Depth", b"32", b"Sound", 20, True, ODD_INI))
put("inifile", "missing-section.ini", ini_seed(b"New", b"Key", b" spaced value ", b"Last", 2, False, ODD_INI))
put("inifile", "empty-file.ini", ini_seed(b"A", b"B", b"", b"", 0, True, b""))

# ---- Hall-of-fame records and files (FuzzedDataProvider input) -----------

def hof_seed(value, section, by_layout_name, save, text):
    return fdp_string(value) + fdp_string(section) + text + bytes([1 if save else 0, 1 if by_layout_name else 0])


put("ModHallFame", "traditional.ini", hof_seed(b"Eve@700#30*04/04/2007", b"Traditional", False, True, HALL_OF_FAME))
put("ModHallFame", "by-layout-name.ini", hof_seed(b"Fay@ 12 # 0 *x", b"Memory Easy", True, True, HALL_OF_FAME))
put("ModHallFame", "damaged-records.ini", hof_seed(
    b"x#1@2*3", b"Damaged", False, False,
    b"[Damaged]\r\nRank1=@@@\r\nRank2=Ann@99999#0*d\r\nRank3=Bo@-5#0*d\r\nRank4=Cy@5#x*d\r\n"
    b"junk\r\nRank5=Di@32761#32767*\r\nRank6=Ed@7#8\r\n=only value\r\nRank8\r\n"
    + b"".join(b"Extra%d=Ex@%d#0*d\r\n" % (i, i) for i in range(12))))
put("ModHallFame", "empty.ini", hof_seed(b"", b"", False, True, b""))

# ---- Language files -----------------------------------------------------

MESSAGES = [b"The file", b"already exists.", b"Replace it?", b"-", b"-", b"-", b"Korvane Mahjongg",
            b"Save the layout as", b"Give the layout a name first.", b"This design is saved as a work file.",
            b"This layout cannot be dealt.", b"The number of tiles must be a multiple of four.",
            b"No more pairs can be taken.", b"No 1024 x 768 mode", b"Erase this ranking?",
            b"Type your name first."]
ENGLISH = (b"# Korvane Mahjongg, English\r\n\r\n" +
           b"".join(b"MSGINFO(%02d)=%s\r\n" % (i, m) for i, m in enumerate(MESSAGES, 1)) +
           b"FRMCAPTION(frmFuzzed)=Layouts\r\nFRMCAPTION(FrmMain)=Korvane Mahjongg\r\n"
           b"lblTime=Time:\r\ncmdOk=OK\r\nchkSound=Sound effects\r\nlblTool(1)=New game\r\n"
           b"lblTool( 2 )=Undo (last pair)\r\nmnuConfig=Settings\r\nmnuMLanguageConfig(1)=..\\\\..\\\\evil\r\n"
           b"imgTile=no caption here\r\n")
put("ModLanguage", "english.txt", ENGLISH)
put("ModLanguage", "lf-line-ends.txt", ENGLISH.replace(b"\r\n", b"\n"))
put("ModLanguage", "malformed-lines.txt",
    b"MSGINFO\r\nmsginfo(1)=short\r\nFRMCAPTION(frmFuzzed=no close\r\nFRMCAPTION)\r\nlblTool()=x\r\n"
    b"lblTool(99999)=x\r\nlblTool(-1)=x\r\n) alone\r\nno equals sign\r\n #lblTime=blank first\r\n"
    b"   \r\n=\r\n(=)\r\nlblTime=\xe9t\xe9 caf\xe9\r\nFRMCAPTION(frmfuzzed)")
put("ModLanguage", "empty.txt", b"")
