// A stand-in core for working on the page before the compiled one exists:
// one canned result per command. Never shipped.
export async function loadCore() {
  return {
    sizeIdeal(current, capacity) {
      if (current === '' || current === '0' || capacity === '' || capacity === '0')
        return { stopped: true, writes: [], markerSlot: null, barWidthTwips: null, failure: null };
      if (current === '0.0')
        return { stopped: false, writes: [], markerSlot: null, barWidthTwips: null,
                 failure: 'A maximum current of 0.0 mA reads as 0 and gives no finite sense resistor. Enter a current other than 0.' };
      return {
        stopped: false,
        writes: [
          ['SnsRLbl', 'Sense Resistor (mOhm): 500'], ['SnsRtxt', '500'], ['SnsRCalcLbl', 'Sense Resistor (mOhm): 500'],
          ['PreSclrLbl', 'Ideal Pre-Scaler M: 229.78'], ['PreSclrComb', '128'],
          ['SnsRLbl', 'Sense Resistor (mOhm): 278.53'], ['SnsRtxt', '278.53'], ['SnsRCalcLbl', 'Sense Resistor (mOhm): 278.53'],
          ['PreSclrCalcLbl', 'Pre-Scaler M: 128'], ['ChrgLSBlbl', 'Charge LSB (uAh): 15.259'],
          ['ACRLbl', 'Actual Full Scale ACR (mAh): 999.99'], ['BattCapLbl', `Battery Capacity (mAh): ${capacity}`],
        ],
        markerSlot: 8, barWidthTwips: 9960, failure: null,
      };
    },
    sizeAdjusted() {
      return { stopped: true, writes: [], markerSlot: null, barWidthTwips: null, failure: null };
    },
  };
}
