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

# ---- Pictures (the loader reads them whatever their name says) -----------
# Small pictures of every kind the loader reads; the build's own generated
# pictures are seeds too (scripts/test-fuzz.sh adds them).
import zlib


def jpeg_segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def huffman_table(table, counts, symbols):
    return jpeg_segment(0xC4, bytes([table]) + bytes(counts + [0] * (16 - len(counts))) + symbols)


def flat_jpeg(components, extra_tables=b""):
    """A baseline JPEG of 8 x 8 pixels, every block flat: one-code tables."""
    sof = bytes([8, 0, 8, 0, 8, len(components)]) + b"".join(bytes([c, 0x11, 0]) for c in components)
    sos = bytes([len(components)]) + b"".join(bytes([c, 0x00]) for c in components) + bytes([0, 63, 0])
    bits = "00" * len(components)
    bits += "1" * (-len(bits) % 8)
    data = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
    return (b"\xFF\xD8" + jpeg_segment(0xDB, b"\x00" + b"\x01" * 64) + jpeg_segment(0xC0, sof) +
            huffman_table(0x00, [1], b"\x00") + huffman_table(0x10, [1], b"\x00") + extra_tables +
            jpeg_segment(0xDA, sos) + data + b"\xFF\xD9")


put("picture", "grey.jpg", flat_jpeg([1]))
put("picture", "colour.jpg", flat_jpeg([1, 2, 3]))
put("picture", "with-comment.jpg", flat_jpeg([1], jpeg_segment(0xFE, b"made by hand")))
# A Huffman table of 300 codes, more than a table may hold: refused cleanly.
put("picture", "regress-huffman-too-many-codes.jpg",
    flat_jpeg([1], huffman_table(0x00, [0] * 14 + [150, 150], b"\x00" * 300)))
put("picture", "regress-huffman-overfull.jpg", flat_jpeg([1], huffman_table(0x00, [3], b"\x00\x01\x02")))


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, depth, colour, raw, before_data=b"", interlace=0):
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + before_data +
            png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


put("picture", "rgb.png", png(2, 2, 8, 2, b"\x00\xff\x00\x00\x00\xff\x00\x01\x00\x00\xff\x10\x20\x30"))
put("picture", "palette-transparent.png",
    png(2, 2, 8, 3, b"\x00\x00\x01\x00\x02\x00",
        png_chunk(b"PLTE", b"\x10\x20\x30\xff\x00\x00\x00\x80\x40") + png_chunk(b"tRNS", b"\xff\x00")))
put("picture", "grey16.png", png(2, 1, 16, 0, b"\x00\x12\x34\xff\xff"))
put("picture", "rgba.png", png(2, 1, 8, 6, b"\x00\x11\x22\x33\x00\x44\x55\x66\x80"))
put("picture", "interlaced.png",
    png(2, 2, 8, 2, b"\x00\x01\x02\x03\x00\x04\x05\x06\x00\x07\x08\x09\x0a\x0b\x0c", interlace=1))
# 16 MiB of image data where 16 x 16 pixels need 784 bytes: refused after
# the first byte too many, never inflated whole.
put("picture", "regress-inflates-beyond-size.png", png(16, 16, 8, 2, bytes(16 << 20)))


def gif(screen, frame, indexes, interlaced=False, transparent=None):
    sw, sh = screen
    left, top, w, h = frame
    g = b"GIF89a" + struct.pack("<HH", sw, sh) + b"\x81\x00\x00"
    g += b"\xff\x00\x00" + b"\x00\xff\x00" + b"\x00\x00\xff" + b"\x12\x34\x56"
    if transparent is not None:
        g += b"\x21\xf9\x04\x01\x00\x00" + bytes([transparent]) + b"\x00"
    g += b"," + struct.pack("<HHHH", left, top, w, h) + (b"\x40" if interlaced else b"\x00") + b"\x02"
    codes = [c for i in indexes for c in (4, i)] + [5]
    acc = bits = 0
    data = bytearray()
    for c in codes:
        acc |= c << bits
        bits += 3
        while bits >= 8:
            data.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        data.append(acc & 0xFF)
    return g + bytes([len(data)]) + bytes(data) + b"\x00;"


put("picture", "four-colours.gif", gif((2, 2), (0, 0, 2, 2), [0, 1, 2, 3]))
put("picture", "interlaced.gif", gif((1, 4), (0, 0, 1, 4), [0, 2, 1, 3], interlaced=True))
put("picture", "transparent-inside-screen.gif", gif((3, 2), (1, 1, 2, 1), [3, 1], transparent=1))


def bmp(width, height, bits, rows, palette=b"", compression=0, masks=b"", header_size=40):
    if header_size == 12:
        header = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        header = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits, compression, len(rows),
                             2835, 2835, 0, 0).ljust(header_size, b"\x00")
    offset = 14 + len(header) + len(masks) + len(palette)
    return b"BM" + struct.pack("<III", offset + len(rows), 0, offset) + header + masks + palette + rows


TWO = b"\x30\x20\x10\x00\xff\xff\xff\x00"
put("picture", "bits24.bmp", bmp(3, 2, 24, b"\xff\x00\x00\xff\xff\xff\x00\x00\x00\x00\x00\x00"
                                        b"\x00\x00\xff\x00\xff\x00\x00\x80\xff\x00\x00\x00"))
put("picture", "bits8-top-down.bmp", bmp(2, -2, 8, b"\x00\x01\x00\x00\x05\x00\x00\x00", TWO))
put("picture", "bits4.bmp", bmp(3, 1, 4, b"\x12\x00\x00\x00", TWO + b"\x00\x00\xff\x00"))
put("picture", "bits1.bmp", bmp(3, 1, 1, b"\xa0\x00\x00\x00", TWO))
put("picture", "bits16-565.bmp", bmp(2, 1, 16, b"\x00\xf8\xe0\x07", compression=3,
                                      masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F)))
put("picture", "bits32.bmp", bmp(2, 1, 32, b"\x01\x02\x03\x00\x04\x05\x06\xff"))
put("picture", "core-header.bmp", bmp(1, 2, 24, b"\x01\x02\x03\x00\x04\x05\x06\x00", header_size=12))
put("picture", "run-length.bmp", bmp(1, 1, 8, b"\x01\x00\x00\x01", b"\x00" * 4, compression=1))

# ---- Wave files (the game's effects; the build's own are seeds too) -----

def riff(kind, chunks):
    body = kind + b"".join(name + struct.pack("<I", len(data)) + data + (b"\x00" if len(data) % 2 else b"")
                           for name, data in chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wave_format(tag, channels, rate, bits, extra=b""):
    block = channels * max(bits, 8) // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    return fmt + (struct.pack("<H", len(extra)) + extra if tag != 1 else b"")


TONE16 = b"".join(struct.pack("<h", 8000 if (i // 20) % 2 else -8000) for i in range(400))
put("sound_wave", "pcm16-mono.wav", riff(b"WAVE", [(b"fmt ", wave_format(1, 1, 22050, 16)), (b"data", TONE16)]))
put("sound_wave", "pcm8-stereo.wav", riff(b"WAVE", [(b"fmt ", wave_format(1, 2, 11025, 8)),
                                                    (b"data", bytes((i * 7) & 0xFF for i in range(300)))]))
put("sound_wave", "float32.wav", riff(b"WAVE", [(b"fmt ", wave_format(3, 1, 44100, 32)),
                                                (b"data", struct.pack("<8f", 0, .5, -.5, 1, -1, .25, 0, 0))]))
put("sound_wave", "ima-adpcm.wav", riff(b"WAVE", [(b"fmt ", struct.pack("<HHIIHHHH", 0x11, 1, 22050, 11100, 256, 4, 2, 505)),
                                                  (b"fact", struct.pack("<I", 505)), (b"data", bytes(256))]))
put("sound_wave", "list-before-format.wav", riff(b"WAVE", [(b"LIST", b"INFOINAM\x05\x00\x00\x00tone\x00\x00"),
                                                           (b"fmt ", wave_format(1, 1, 8000, 16)), (b"data", TONE16[:100])]))
put("sound_wave", "cut.wav", riff(b"WAVE", [(b"fmt ", wave_format(1, 1, 22050, 16)), (b"data", TONE16)])[:60])

# ---- MIDI files (the game's music; the build's own are seeds too) ---------

def midi(fmt, tracks, division=96):
    return (b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks), division) +
            b"".join(b"MTrk" + struct.pack(">I", len(t)) + t for t in tracks))


NOTE = b"\x00\xc0\x10\x00\x90\x3c\x64\x83\x60\x80\x3c\x00\x00\xff\x2f\x00"
RUNNING = (b"\x00\xff\x51\x03\x07\xa1\x20\x00\xb0\x07\x64\x00\x91\x40\x50\x30\x43\x50\x30\x40\x00\x30\x43\x00"
           b"\x00\xf0\x05\x7e\x7f\x09\x01\xf7\x00\xff\x2f\x00")
put("sound_midi", "format0-one-note.mid", midi(0, [NOTE]))
put("sound_midi", "format1-running-status.mid", midi(1, [b"\x00\xff\x03\x04Tune\x00\xff\x2f\x00", RUNNING, NOTE]))
put("sound_midi", "smpte-division.mid", midi(0, [NOTE], division=0xE728))
put("sound_midi", "rmid-wrapped.mid", riff(b"RMID", [(b"data", midi(0, [NOTE]))]))
put("sound_midi", "cut.mid", midi(1, [RUNNING, NOTE])[:40])

# ---- Credits text of the launcher (FuzzedDataProvider input: the tick
# count and the first line's top come from the last bytes) -----------------

def credits_seed(text, ticks, top):
    return text + struct.pack("<i", top) + bytes([ticks])


put("ModCredits", "lines.txt", credits_seed(b"Korvane Mahjongg\r\n\r\nTiles & pictures: ours\r\nMusic\r\n", 60, 31))
put("ModCredits", "lf-and-cp1252.txt", credits_seed(b"Caf\xe9 \xabTessalune\xbb\nzweite Zeile\n\n", 90, -40))
put("ModCredits", "one-long-line.txt", credits_seed(b"x" * 400 + b" &&& " + b"y" * 200, 30, -15))
put("ModCredits", "empty.txt", credits_seed(b"", 5, 0))
