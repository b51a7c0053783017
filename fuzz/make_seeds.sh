#!/usr/bin/env bash
# Writes the seed corpus under fuzz/corpus/ (committed; rerun after editing).
# A sizing seed is one prescaler byte ('0'..'7' pick M = 1..128), the current
# or resistor text, a NUL, and the capacity text.
set -euo pipefail
cd "$(dirname "$0")"
texts=corpus/fuzz_number_text
pairs=corpus/fuzz_sizing
rm -rf "$texts" "$pairs"
mkdir -p "$texts" "$pairs"

n=0
text() { n=$((n + 1)); printf '%s' "$1" >"$texts/$(printf '%03d' "$n")"; }
m=0
pair() { m=$((m + 1)); printf '%s%s\0%s' "$1" "$2" "$3" >"$pairs/$(printf '%03d' "$m")"; }
repeat() { printf "%$2s" '' | tr ' ' "$1"; }

# Figures of the sizing rows, units, signs, blanks and what reads as no number.
for t in 100 1000 8.72 8.73 550 550.01 278.53 278.55 278.528 17.5 166.67 229.78 \
         -100 0.0 0 00 abc 100mA 1000mAh 500mOhm 1e3 ' 0' '1,5' .5 5. +7 -3.5 \
         "$(printf '\t7')" ' 42' '  ' '' - . +-5 '- 5' e5 .e5 0x1A -0 inf nan \
         "$(printf '\xc2\xa05')" '1 000' 1.2.3 '12.5mA'; do
  text "$t"
done
# Exponents, the double range's ends and the patterns' rounding edges.
for t in 1E+3 2.5e-1x 1e 1e+ 3.e2 1e999 -1e999 1e-999 4.9e-324 1e-320 \
         1.7976931348623157e308 1.7976931348623159e308 2.2250738585072014e-308 \
         0.000e999999999999999999 1e15 999999999999999.9 5e24 -1.25E+300 1e-6 1e-7 1E-07 \
         0.005 0.0049999 0.125 -0.125 2.675 1.0005 9.995 9.999 -99.995 0.0004; do
  text "$t"
done
# Long digit strings.
text "$(repeat 1 9000)"
text "-$(repeat 9 8000)"
text "0.$(repeat 0 5000)5"
text "1.$(repeat 0 5000)1mA"
text "1$(repeat 0 308)"
text "1$(repeat 0 309)"
text "0.$(repeat 9 3000)"
text "4.99$(repeat 9 2000)e-3"
text "1$(repeat 0 4000)e-4000"

# The ideal sizing rows, current and capacity.
for row in 100:1000 1000:40 2000:100 1000:100 50:10 100:17.5 100:100 300:500 100:8.72 \
           100:8.73 100:278.53 100:278.55 100:550 100:550.01 -100:1000 100:0.0 \
           100mA:1000mAh 100:abc ' 100:1e3' 16:64 1e7:1 200:200 1:5.57e7 1:5.58e7; do
  pair 7 "${row%%:*}" "${row#*:}"
done
# Failures, guards and texts that read as no number.
for row in 0.0:1000 00:1000 abc:1000 ' 0:1000' ' :1000' 1e999:1000 1e-320:1000 100:1e999 \
           1e-300:1e300 100000000:1000 1e7:6e7 4e307:1.5e308 : 0:0 '1,5:.5' -:. 100:-1000 \
           -100:-1000 1e-300:-1e300; do
  pair 3 "${row%%:*}" "${row#*:}"
done
# The second column: resistor, prescaler byte, and a capacity for the bar.
for row in 500:7:1000 500:0:550 50:0:40 278.53:7:1000 278.528:7:1000 278.53:6:500 250:5:200 \
           33:3:100 10:7:27852.8 0.5:2:17408 -50:7:-1000 900000:0:1 500mOhm:7:557.06 \
           435199:0:0 435201:0:-5 1e-300:7:1e306 10000000:0:1 10000001:0:1 1e308:7:1000 -1e308:0:1; do
  IFS=: read -r r k c <<<"$row"
  pair "$k" "$r" "$c"
done
pair 7 "$(repeat 1 2000)" "$(repeat 1 2000)"
pair 0 "0.$(repeat 0 3000)1" 100
pair 5 "1.$(repeat 0 3000)1mOhm" "$(repeat 9 1000)"
echo "$n number texts, $m sizing inputs"
