# Gives a plain reading another speaker's voice. Pitch and formants are set apart from each other:
# shifting both by the same large amount is what makes a voice a squeak that nobody understands.
form Revoice
    sentence Input
    sentence Output
    positive Formants 1
    positive Stretch 1
    positive Pitch 200
    real Range 1
    sentence Melody 0 0
endform
random_initializeWithSeedUnsafelyButPredictably (1)

sound = Read from file: input$
Scale peak: 0.5
rate = Get sampling frequency
Override sampling frequency: round (rate * formants)
duration = Get total duration
manipulation = To Manipulation: 0.01, 70 * formants, 300 * formants

# The reading's own ups and downs, widened by the range, around the speaker's pitch and along the mood's melody.
pitchTier = Extract pitch tier
points = Get number of points
if points > 1
    first = Get time from index: 1
    last = Get time from index: points
    mean = Get mean (points): 0, 0
    steps$# = splitByWhitespace$# (melody$)
    melodyTier = Create IntensityTier: "melody", 0, duration
    for step to size (steps$#)
        Add point: first + (last - first) * (step - 1) / max (1, size (steps$#) - 1), number (steps$# [step])
    endfor
    newTier = Create PitchTier: "new", 0, duration
    for point to points
        selectObject: pitchTier
        time = Get time from index: point
        hertz = Get value at index: point
        selectObject: melodyTier
        tune = Get value at time: time
        # tanh keeps a wide swing, or a slip of the pitch tracker, within seven semitones.
        swing = 7 * tanh (range * 12 * log2 (hertz / mean) / 7)
        selectObject: newTier
        Add point: time, pitch * 2 ^ ((swing + tune) / 12)
    endfor
    selectObject: manipulation, newTier
    Replace pitch tier
endif

durationTier = Create DurationTier: "stretch", 0, duration
Add point: 0, stretch
selectObject: manipulation, durationTier
Replace duration tier

selectObject: manipulation
Get resynthesis (overlap-add)
Scale peak: 0.5
Save as WAV file: output$
