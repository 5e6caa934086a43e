// Files and directories for the tests that save files: the bytes and lines
// of a file, and a fresh directory removed with its files after the test.
#ifndef TESTS_COMMON_TEMP_FILES_H
#define TESTS_COMMON_TEMP_FILES_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The bytes of a file; "<no file>" when it does not exist.
inline std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<no file>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The lines of a file's bytes, CR LF removed.
inline std::vector<std::string> file_lines(const std::string &bytes)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        out.push_back(bytes.substr(start, at - start));
    return out;
}

// A fresh directory for one test, removed with everything in it afterwards.
class temp_dir {
public:
    temp_dir()
    {
        char pattern[] = "/tmp/calc_test_XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~temp_dir() { std::filesystem::remove_all(path_); }
    temp_dir(const temp_dir &) = delete;
    temp_dir &operator=(const temp_dir &) = delete;

    std::string file(const char *name) const { return path_ + "/" + name; }
    const std::string &path() const { return path_; }
    // How many files (hidden ones too) it holds.
    int entries() const
    {
        int n = 0;
        for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(path_))
            n++;
        return n;
    }
    // Removes everything in it.
    void empty() const
    {
        for (const auto &e : std::filesystem::directory_iterator(path_))
            std::filesystem::remove_all(e.path());
    }

private:
    std::string path_;
};

#endif
