# Comparable work with standard tools: split each line at its first bar, format
# the stamp as a UTC date with strftime, and write the line back with CR LF.
BEGIN { ORS = "\r\n"; n = 0 }
{
    sub(/\r$/, "")
    bar = index($0, "|")
    stamp = substr($0, 1, bar - 1)
    date[++n] = strftime("%m/%d/%y %H:%M:%S", stamp + 0, 1)
    print > out
}
END { close(out) }
