// Writes the module's default sounds: a short rising chime for a confirmed
// weighing (ok.wav) and a low, insistent buzz for an error (Erro.wav), as
// 16-bit mono PCM. Run at build time so no sound file is stored or fetched.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Tone {
    double hz;
    double seconds;
    bool square;
};

void put16(std::FILE* f, std::uint16_t v) { std::fputc(v & 0xff, f), std::fputc(v >> 8, f); }
void put32(std::FILE* f, std::uint32_t v) { put16(f, v & 0xffff), put16(f, v >> 16); }

bool write(const std::string& path, const std::vector<Tone>& tones)
{
    std::vector<std::int16_t> samples;
    for (const Tone& t : tones) {
        const int n = int(t.seconds * kRate);
        for (int i = 0; i < n; ++i) {
            double s = 0;
            if (t.hz > 0) {
                s = std::sin(2 * kPi * t.hz * i / kRate);
                if (t.square)
                    s = s >= 0 ? 0.6 : -0.6;
            }
            // Short fades avoid clicks at the edges of each tone.
            const double edge = std::min(1.0, std::min(i, n - i) / (0.005 * kRate));
            samples.push_back(std::int16_t(s * edge * 0.7 * 32767));
        }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (std::int16_t s : samples)
        put16(f, std::uint16_t(s));
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_wav FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = write(folder + "/ok.wav", {{880, 0.12, false}, {0, 0.03, false}, {1320, 0.18, false}});
    const bool erro = write(folder + "/Erro.wav", {{220, 0.22, true}, {0, 0.08, false}, {220, 0.22, true},
                                                    {0, 0.08, false}, {180, 0.35, true}});
    return ok && erro ? 0 : 1;
}
